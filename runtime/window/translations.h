#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace dorvanel {

// The program's texts in the first of the user's languages it has, and Qt's own texts (the file
// dialog, the message boxes' buttons) in that same language. English, met first, or a language
// the program does not have leaves every text as written, without a word.
class Translations {
public:
    // Looks for <catalogue>_<language>.qm in folder, for each of the languages in turn, as
    // QLocale::uiLanguages() lists them.
    [[nodiscard]] static Translations load(const QStringList& languages, const QString& catalogue,
                                           const QString& folder);

    // The language found, as its translations name it ("de", "pt_BR"); empty for English.
    [[nodiscard]] QString language() const;

    // For use before the application exists, as for --help.
    [[nodiscard]] QString translate(const char* context, const char* sourceText) const;

    // Makes QCoreApplication::translate answer in the language found, Qt's own texts included.
    void install();

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace dorvanel
