/*
 * Serves the window's runs back slowly from their recordings: as a run watcher it stops any
 * playback when a run begins, covers the window with a grab of it while slow motion is on, and
 * plays the last recorded run once a completed run ends. Each play builds a new Playback from the
 * recording's last run, the settings and the length, and the view calls playedToTheEnd when it
 * finishes. While a playback is shown, an event filter on the window's native window takes the
 * control keys. The toggle and the length are kept in QSettings, but only once remembers_ allows
 * it.
 */
#include "slow_motion.h"

#include "form_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSettings>
#include <QWindow>
#include <charconv>

namespace dorvanel {

namespace {

// QSettings keys for the toggle and the length; recall and rememberedLength read them, and
// remember writes them.
constexpr const char* kOnKey = "slowMotion/on";
constexpr const char* kLengthKey = "slowMotion/seconds";

// Inclusive at both ends, so 1 and kLongest pass while 0 and kLongest + 1 do not.
bool isLength(int seconds) {
    return seconds >= 1 && seconds <= SlowMotion::kLongest;
}

} // namespace

SlowMotion::SlowMotion(FormWindow& window, const FormSettings& settings,
                       const RunRecording& recording, std::optional<int> seconds)
    : window_(window), settings_(settings), recording_(recording),
      view_([this] { playedToTheEnd(); }),
      watchAgain_(QCoreApplication::translate("SlowMotion", "Watch Run &Again")),
      toggle_(QCoreApplication::translate("SlowMotion", "Slo&w Motion")),
      lengthMenu_(QCoreApplication::translate("SlowMotion", "Slow Motion &Length")),
      lengths_(&lengthMenu_) {
    window.setCover(&view_);
    // This has to come before recall, because a QAction that is not checkable ignores setChecked.
    toggle_.setCheckable(true);
    recall(seconds);
    // Comes after recall, so that checkLengthEntry can tick the entry that matches the length
    // already recalled.
    makeLengthMenu();
    addToWindowMenu();
    window.runs().watch(*this);
}

// What the menu last set, unless the command line gives the length for this start.
void SlowMotion::recall(std::optional<int> seconds) {
    // A length given on the command line turns slow motion on, whatever was stored.
    toggle_.setChecked(seconds || QSettings().value(kOnKey, false).toBool());
    length_ = std::chrono::seconds(seconds.value_or(rememberedLength()));
    // While this is false, remember writes nothing. The first setOn or setLength stores both
    // values, the command-line length among them: with 45 given, switching slow motion off stores
    // off and 45.
    remembers_ = !seconds;
}

void SlowMotion::makeLengthMenu() {
    // A length given on the command line may be none of the menu's.
    lengths_.setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int choice : kLengths) {
        QAction* entry =
            lengths_.addAction(QCoreApplication::translate("SlowMotion", "&%1 s").arg(choice));
        entry->setCheckable(true);
        // checkLengthEntry compares this data with length_.
        entry->setData(choice);
        connect(entry, &QAction::triggered, this,
                [this, choice] { setLength(std::chrono::seconds(choice)); });
        lengthMenu_.addAction(entry);
    }
    checkLengthEntry();
}

void SlowMotion::addToWindowMenu() {
    using Section = WindowActions::Section;
    WindowActions& actions = window_.actions();
    // endRun enables it once the recording holds a last run.
    watchAgain_.setEnabled(false); // until a run has completed
    connect(&actions.add(watchAgain_, Qt::CTRL | Qt::Key_R, Section::View), &QAction::triggered,
            this, [this] { watchRunAgain(); });
    connect(&actions.add(toggle_, Qt::CTRL | Qt::Key_M, Section::View), &QAction::triggered, this,
            [this](bool on) { setOn(on); });
    actions.addMenu(lengthMenu_, Section::View);
}

SlowMotion::~SlowMotion() {
    // Stops hearing runs and takes the cover off the window before the members go away.
    window_.runs().unwatch(*this);
    window_.setCover(nullptr);
    // The filter is only there if watchKeys found a native window.
    if (keysFrom_)
        keysFrom_->removeEventFilter(this);
}

void SlowMotion::setOn(bool on) {
    toggle_.setChecked(on);
    // From here on, both values are remembered.
    remembers_ = true;
    remember();
}

void SlowMotion::setLength(std::chrono::seconds length) {
    length_ = length;
    checkLengthEntry();
    remembers_ = true;
    remember();
}

void SlowMotion::checkLengthEntry() {
    // kLengths holds no duplicates, so at most one entry is ticked, and none when the length is
    // not one of them.
    for (QAction* entry : lengths_.actions())
        entry->setChecked(entry->data().toInt() == length_.count());
}

void SlowMotion::remember() const {
    if (!remembers_)
        return;
    QSettings remembered;
    remembered.setValue(kOnKey, isOn());
    remembered.setValue(kLengthKey, static_cast<int>(length_.count()));
}

void SlowMotion::watchRunAgain() {
    // With no recorded run, nothing plays.
    if (recording_.lastRun())
        play();
}

void SlowMotion::stop() {
    view_.stop();
}

void SlowMotion::play() {
    // Every play starts a fresh Playback at the current time; playFromStart puts it in place of
    // any earlier one.
    view_.playFromStart(std::make_unique<Playback>(recording_.lastRun(), settings_, length_,
                                                   Playback::Clock::now()));
    // windowHandle may be null until the window is shown, so the native window is looked for again
    // at each play.
    watchKeys();
}

void SlowMotion::playedToTheEnd() {
    // Stopping first means a listener that reacts to the end finds nothing playing.
    stop();
    if (playedToTheEnd_)
        playedToTheEnd_();
}

// A run ends any playback; in slow motion the window goes on showing the run's start until the
// run has been drawn and can play.
Form& SlowMotion::beginRun(Form& form) {
    stop();
    if (isOn())
        view_.showStill(window_.grab().toImage());
    return form;
}

void SlowMotion::endRun(bool completed) {
    // Follows the recording whether or not this run completed.
    watchAgain_.setEnabled(recording_.lastRun() != nullptr);
    if (completed && isOn())
        play();
    else
        stop();
}

// The keys reach the window's native window before any field, which would take most of them.
void SlowMotion::watchKeys() {
    QWindow* window = window_.windowHandle();
    // There is nothing to do with no native window, or with the one already watched.
    if (!window || window == keysFrom_)
        return;
    if (keysFrom_)
        keysFrom_->removeEventFilter(this);
    keysFrom_ = window;
    keysFrom_->installEventFilter(this);
}

bool SlowMotion::eventFilter(QObject* watched, QEvent* event) {
    // Events reach the window untouched unless a playback is shown.
    if (watched == keysFrom_ && isPlaying()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The keypad's arrows, Home and End come with its modifier.
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && control(key->key()))
                return true;
        } else if (event->type() == QEvent::Resize &&
                   static_cast<QResizeEvent*>(event)->size() !=
                       view_.playback()->run().start().area.deviceIndependentSize().toSize()) {
            stop(); // the picture below has changed size, and lost its drawings
        }
    }
    // Resize events are always passed on, even the ones that stop the playback.
    return QObject::eventFilter(watched, event);
}

bool SlowMotion::control(int key) {
    Playback& playback = *view_.playback();
    // Every control acts on the same instant.
    const auto now = Playback::Clock::now();
    switch (key) {
    case Qt::Key_Space:
        playback.togglePause(now);
        break;
    case Qt::Key_Left:
        playback.step(-1, now);
        break;
    case Qt::Key_Right:
        playback.step(1, now);
        break;
    case Qt::Key_Home:
        playback.goToStart(now);
        break;
    case Qt::Key_End:
        playback.goToEnd(now);
        break;
    case Qt::Key_Escape:
        stop();
        // The playback is gone, so it is not redrawn.
        return true;
    default:
        // Keys it does not use go on to the window.
        return false;
    }
    // Redraws at once, even while paused.
    view_.showNow();
    return true;
}

int SlowMotion::rememberedLength() {
    // A stored value out of range, such as 0, falls back to kDefaultLength.
    const int remembered = QSettings().value(kLengthKey, kDefaultLength).toInt();
    return isLength(remembered) ? remembered : kDefaultLength;
}

std::optional<int> SlowMotion::readLength(std::string_view seconds) {
    int value = 0;
    // from_chars takes no leading space or plus sign, and it reports an overflowing number as an
    // error.
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // The whole text must be the number: "10s" fails the end check, "-5" parses but is out of
    // range, and "" is an error.
    if (error != std::errc() || end != seconds.data() + seconds.size() || !isLength(value))
        return std::nullopt;
    return value;
}

std::string SlowMotion::checkLength(std::string_view seconds) {
    // An empty string means the text is a valid length.
    if (readLength(seconds))
        return {};
    return "a whole number of seconds from 1 to " + std::to_string(kLongest) + " is needed";
}

WindowHelp SlowMotion::help() {
    // The text is only marked for translation here; it is translated where it is shown.
    return {QT_TRANSLATE_NOOP(
        "CommandLine",
        "Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a\n"
        "run plays, Space pauses, Left and Right step, Home and End go to its start and\n"
        "end, Escape stops it.\n")};
}

} // namespace dorvanel
