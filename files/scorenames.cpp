/*
 * Decodes a score name's bytes as UTF-8 when they form valid UTF-8, and otherwise as Latin-1.
 */
#include "scorenames.h"

#include <QStringDecoder>

namespace quarnix {

QString scorefilename(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return text;
    }
    // Latin-1 maps each byte to exactly one character, so this fallback cannot fail.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace quarnix
