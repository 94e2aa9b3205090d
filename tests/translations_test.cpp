// dorvanel in each language it speaks, and in one it does not, offscreen: the menu, the movie
// dialog and a message in that language with an accelerator of their own for every entry, Qt's
// own texts in the same language, and the run's numbers, times and dates as in U.S. English under
// that language's C locale, which Qt sets from the environment.
#include "click.h"
#include "display_text.h"
#include "form_window.h"
#include "movie_dialog.h"
#include "picture_file.h"
#include "program.h"
#include "recording_form.h"
#include "translations.h"
#include "window_features.h"
#include "window_settings.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <set>

namespace dorvanel {
namespace {

// The expectations for one locale, one test case each.
struct Language {
    const char* locale;      // as LANG names it
    const char* translation; // as the translations name their language; empty for English
    QStringList menu;
    const char* dialogTitle;
    const char* saveButton;    // Qt's own
    const char* unknownFormat; // why a picture cannot be written as .xyz
};

// English texts, shared with the language dorvanel lacks, which is expected to fall back to them.
const QStringList kEnglishMenu{
    "&Run",    "&Copy Picture",    "&Save Picture As…", "Save Run As &Movie…", "Save P&oster…",
    "&Print…", "Watch Run &Again", "Slo&w Motion",      "Slow Motion &Length", "&Full Screen"};

const Language kLanguages[] = {
    {"en_US.UTF-8", "", kEnglishMenu, "Save Run As Movie", "Save",
     "pictures cannot be written as .xyz files"},
    {"de_DE.UTF-8",
     "de",
     {"&Ausführen", "Bild &kopieren", "Bild &speichern unter…", "Lauf als &Film speichern…",
      "&Poster speichern…", "&Drucken…", "Lauf &noch einmal ansehen", "&Zeitlupe",
      "Zeitlupen&länge", "&Vollbild"},
     "Lauf als Film speichern",
     "Speichern",
     "Bilder können nicht als .xyz-Dateien geschrieben werden"},
    {"fr_FR.UTF-8",
     "fr",
     {"&Lancer", "&Copier l’image", "&Enregistrer l’image sous…",
      "Enregistrer l’animation en &vidéo…", "Enregistrer l’affic&he…", "&Imprimer…",
      "Revoir l’&animation", "&Ralenti", "&Durée du ralenti", "&Plein écran"},
     "Enregistrer l’animation en vidéo",
     "Enregistrer",
     "les images ne peuvent pas être écrites en fichiers .xyz"},
    {"es_ES.UTF-8",
     "es",
     {"&Ejecutar", "&Copiar imagen", "&Guardar imagen como…", "Guardar animación como &vídeo…",
      "Guardar pós&ter…", "&Imprimir…", "Ve&r de nuevo la animación", "Cámara &lenta",
      "&Duración de la cámara lenta", "&Pantalla completa"},
     "Guardar animación como vídeo",
     "Guardar",
     "las imágenes no se pueden escribir como archivos .xyz"},
    {"it_IT.UTF-8",
     "it",
     {"&Esegui", "&Copia immagine", "&Salva immagine come…", "Salva animazione come &video…",
      "Salva &poster…", "S&tampa…", "Ri&guarda l’animazione", "&Rallentatore",
      "&Durata del rallentatore", "Schermo &intero"},
     "Salva animazione come video",
     "Salva",
     "le immagini non possono essere scritte come file .xyz"},
    {"pt_BR.UTF-8",
     "pt_BR",
     {"&Executar", "&Copiar imagem", "&Salvar imagem como…", "Salvar animação como &vídeo…",
      "Salvar &pôster…", "&Imprimir…", "Assistir à animação de &novo", "Câmera &lenta",
      "&Duração da câmera lenta", "&Tela cheia"},
     "Salvar animação como vídeo",
     "Salvar",
     "imagens não podem ser gravadas como arquivos .xyz"},
    {"ja_JP.UTF-8",
     "ja",
     {"実行(&R)", "画像をコピー(&C)", "名前を付けて画像を保存(&S)…",
      "アニメーションを動画として保存(&M)…", "ポスターとして保存(&O)…", "印刷(&P)…",
      "もう一度再生(&A)", "スローモーション(&W)", "スローモーションの長さ(&L)", "全画面表示(&F)"},
     "アニメーションを動画として保存",
     "保存",
     "画像は .xyz ファイルとして書き出せません"},
    {"zh_CN.UTF-8",
     "zh_CN",
     {"运行(&R)", "复制图片(&C)", "图片另存为(&S)…", "将动画保存为视频(&M)…", "保存为海报(&O)…",
      "打印(&P)…", "再次观看(&A)", "慢动作(&W)", "慢动作时长(&L)", "全屏(&F)"},
     "将动画保存为视频",
     "保存",
     "图片无法写为 .xyz 文件"},
    // A language dorvanel does not have: English, Qt's texts included, and nothing said.
    {"fi_FI.UTF-8", "", kEnglishMenu, "Save Run As Movie", "Save",
     "pictures cannot be written as .xyz files"},
};

// Lets gtest name a failing case by its locale instead of dumping the struct's bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

// The texts' accelerators that appear more than once, and the texts without one.
QStringList acceleratorFaults(const QStringList& texts) {
    // QKeySequence::mnemonic returns the key marked by &, or an empty sequence. Keys are compared
    // by their first combination, so "&Run" followed by "Save &Run" would report the second as
    // taken.
    QStringList faults;
    std::set<int> seen;
    for (const QString& text : texts) {
        const QKeySequence accelerator = QKeySequence::mnemonic(text);
        if (accelerator.isEmpty())
            faults << "no accelerator: " + text;
        else if (!seen.insert(accelerator[0].toCombined()).second)
            faults << "accelerator taken: " + text;
    }
    return faults;
}

// The locale's name without its character set, as QLocale takes it: "de_DE".
QString localeName(const Language& language) {
    // Keeps the text before the first dot: "de_DE.UTF-8" gives "de_DE", and a name without a dot
    // stays whole.
    return QString::fromLatin1(language.locale).section('.', 0, 0);
}

std::string said(const QStringList& texts) {
    // Joined so that EXPECT_EQ prints whole lists. An empty list gives "", which the fault checks
    // expect.
    return texts.join(" | ").toStdString();
}

QStringList menuEntries(FormWindow& window) {
    QStringList entries;
    // Takes the first QMenu child found and leaves out separators, so only entries are compared.
    for (const QAction* action : window.findChild<QMenu*>()->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    return entries;
}

QStringList dialogEntries(const QDialog& dialog) {
    QStringList entries;
    // Collects every label's text, then only the buttons that have an accelerator.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        entries << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (QKeySequence::mnemonic(button->text()).isEmpty())
            continue; // Save and Cancel: Enter and Escape
        entries << button->text();
    }
    return entries;
}

class TranslationsTest : public testing::TestWithParam<Language> {
protected:
    // One run's printed values, read as U.S. English.
    static void SetUpTestSuite() {
        // One Click run on a 1016 by 741 recording form, keeping the printed values.
        // SetUpTestSuite runs once, before any SetUp changes the locale.
        RecordingForm form(1016.0f, 741.0f);
        Click(form);
        for (const RecordedCall& call : form.callsOf(RecordedCall::Kind::Print))
            printed_.push_back(call.value);
        // The reference texts are made under en_US. Each case later formats the same values under
        // its own locale and must match them.
        ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
        for (const DynamicNumber value : printed_)
            english_.push_back(displayText(value));
    }

    void SetUp() override {
        // setlocale returns null when the locale is not available. The message names LOCPATH,
        // where such locales are looked up.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale), nullptr)
            << GetParam().locale << " is not built: LOCPATH is " << qgetenv("LOCPATH").data();
        // The translation is chosen from the languages QLocale lists for the bare locale name,
        // then installed for the texts the test creates.
        translations_ = Translations::load(QLocale(localeName(GetParam())).uiLanguages(),
                                           kProgramName, kTranslationsFolder);
        translations_.install();
    }

    // Back to C so the next case starts from the default locale.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    Translations translations_;
    static inline std::vector<DynamicNumber> printed_;
    static inline std::vector<std::string> english_;
};

TEST_P(TranslationsTest, TheMenuTheDialogAndTheMessagesSpeakTheLanguage) {
    const Language& language = GetParam();
    // English and the unknown language both expect an empty language, since their translation
    // field is empty.
    EXPECT_EQ(translations_.language().toStdString(), language.translation);

    FormWindow window(kDorvanelWindow, Click);
    // Kept in a variable so the added features, the menu among them, live until the test ends.
    const auto features = addWindowFeatures(window, kDorvanelWindow, {});
    const QStringList menu = menuEntries(window);
    EXPECT_EQ(said(menu), said(language.menu));
    EXPECT_EQ(said(acceleratorFaults(menu)), "");

    // The dialog is built but never shown; only its texts are read.
    MovieDialog dialog(&window, MovieRequest{QDir::tempPath() + "/run.mp4"});
    EXPECT_EQ(dialog.windowTitle().toStdString(), language.dialogTitle);
    EXPECT_EQ(said(acceleratorFaults(dialogEntries(dialog))), "");
    const auto* save = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    EXPECT_EQ(save->text().toStdString(), language.saveButton);

    const QTemporaryDir folder;
    // An unknown extension should make savePicture return its refusal text. No refusal becomes ""
    // and fails the comparison.
    const auto refused = savePicture(window.actions().picture(), folder.filePath("night.xyz"));
    EXPECT_EQ(refused.value_or("").toStdString(), language.unknownFormat);
}

TEST_P(TranslationsTest, TheRunPrintsAsInUnitedStatesEnglish) {
    ASSERT_FALSE(printed_.empty());
    // Compares with the English texts line by line, stopping at the first difference.
    for (std::size_t i = 0; i < printed_.size(); ++i)
        ASSERT_EQ(displayText(printed_[i]), english_[i]) << "line " << i;
}

// Names cases by locale, such as de_DE, which gtest accepts since it holds only letters and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& param) {
                             return localeName(param.param).toStdString();
                         });

} // namespace
} // namespace dorvanel
