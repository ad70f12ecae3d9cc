#include "picturetable.h"

#include "files/bitmapfile.h"
#include "windowkit/fatalreport.h"

#include <algorithm>
#include <optional>

namespace quarnix {

picturefiles initpictures() {
    picturefiles files;
    std::copy(picturenames.begin(), picturenames.end(), files.begin());
    return files;
}

const QImage& picturetable::picture(int kind) {
    const auto index = static_cast<std::size_t>(std::clamp(kind, 0, picturekinds - 1));
    QImage& picture = loaded_[index];
    if (picture.isNull()) {
        const std::string path = hostpath(files_[index]);
        std::string problem;
        std::optional<QImage> image = loadbitmap(path, problem);
        if (!image) {
            reportfatal(path, problem);
        }
        picture = std::move(*image);
    }
    return picture;
}

} // namespace quarnix
