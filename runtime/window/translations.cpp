/*
 * Finds the program's catalogue for the user's preferred language and, once the application
 * exists, installs it along with Qt's own catalogue in that same language.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace dorvanel {

Translations Translations::load(const QStringList& languages, const QString& catalogue,
                                const QString& folder) {
    Translations translations;
    for (const QString& language : languages) {
        const QLocale locale(language);
        // Languages are tried in order of preference, and reaching English stops the search, so a
        // language listed after it is never used.
        if (locale.language() == QLocale::English)
            break; // the texts as written
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, catalogue, QStringLiteral("_"), folder)) {
            translations.program_ = std::move(translator);
            break;
        }
    }
    return translations;
}

QString Translations::language() const {
    return program_ ? program_->language() : QString();
}

QString Translations::translate(const char* context, const char* sourceText) const {
    const QString translated = program_ ? program_->translate(context, sourceText) : QString();
    // With no catalogue, or an empty translation, the source text itself is returned, read as
    // UTF-8.
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

void Translations::install() {
    if (!program_)
        return;
    QCoreApplication::installTranslator(program_.get());
    // Qt's own follow the program's language, so that a dialog never speaks two. Debian keeps them
    // apart (qt6-translations-l10n); without them Qt's texts stay English.
    qt_ = std::make_unique<QTranslator>();
    // Loaded for the language of the program's catalogue; if it does not load, the translator is
    // dropped rather than installed.
    if (qt_->load(QLocale(language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    else
        qt_.reset();
}

} // namespace dorvanel
