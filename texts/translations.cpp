#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarnix::texts {

namespace {

const QString cataloguename = QStringLiteral("quarnix");
const QString gamefolder = QStringLiteral("translations");

// Loads <name>.qm from the folder and installs it, owned by the application.
void install(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* catalogue = new QTranslator(&app);
    if (!catalogue->load(name, folder) || !QCoreApplication::installTranslator(catalogue)) {
        delete catalogue;
    }
}

} // namespace

QString chooselanguage(const QStringList& wanted, const QString& folder) {
    for (const QString& tag : wanted) {
        const QLocale language(tag);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            return {};
        }
        // Tried as Qt tries a locale: "zh-Hans-CN" finds quarnix_zh_CN, "de-AT" quarnix_de.
        QTranslator catalogue;
        if (catalogue.load(language, cataloguename, QStringLiteral("_"), folder)) {
            return QFileInfo(catalogue.filePath()).completeBaseName().mid(cataloguename.size() + 1);
        }
    }
    return {};
}

void installtranslations(QCoreApplication& app) {
    const QString language = chooselanguage(QLocale::system().uiLanguages(), gamefolder);
    if (language.isEmpty()) {
        return;
    }
    install(app, cataloguename + u'_' + language, gamefolder);
    // Qt's buttons in the language the game speaks, not in another one further down the list.
    install(app, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace quarnix::texts
