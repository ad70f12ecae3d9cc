// Which catalogue the player's languages choose, from the catalogues the build compiled into
// the folder the game runs in.
#include "texts/translations.h"

#include <gtest/gtest.h>

namespace quarnix::texts {
namespace {

TEST(Translations, TheFirstLanguageTheGameSpeaksUnlessEnglishComesFirst) {
    struct choice {
        QStringList wanted;
        const char* chosen;
    };
    const choice choices[] = {
        {{"C"}, ""},
        {{"en-US"}, ""},
        {{"en-GB", "de-DE"}, ""}, // English first: the game's own texts
        {{"de-DE"}, "de"},
        {{"de-AT", "de"}, "de"},
        {{"sv-SE", "fr-FR"}, "fr"}, // no Swedish: the next language
        {{"sv-SE", "en-US", "fr-FR"}, ""},
        {{"sv-SE"}, ""},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"zh-Hant-TW"}, ""}, // traditional characters: not the simplified catalogue
        {{"ja-JP", "ja"}, "ja"},
        {{"ru"}, "ru"},
        {{}, ""},
    };
    for (const choice& c : choices) {
        EXPECT_EQ(chooselanguage(c.wanted, QStringLiteral("translations")).toStdString(), c.chosen)
            << "for " << c.wanted.join(u',').toStdString();
    }
}

TEST(Translations, NoneWithoutTheFolder) {
    EXPECT_EQ(chooselanguage({QStringLiteral("de-DE")}, QStringLiteral("nowhere")), QString());
}

} // namespace
} // namespace quarnix::texts
