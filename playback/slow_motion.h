#pragma once

#include "click_runs.h"
#include "command_line.h"
#include "playback_view.h"
#include "run_recording.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

namespace dorvanel {

class FormWindow;
struct FormSettings;

// Runs watched slowly in the window, from their recordings: "Watch Run Again" (Ctrl+R) plays the
// last run; with "Slow Motion" (Ctrl+M) on, every run plays as soon as it has been drawn, the
// window showing the run's start meanwhile; "Slow Motion Length" sets how long a playback lasts.
// The toggle and the length are remembered across starts.
//
// A run itself is untouched: it draws at the machine's speed inside its click, on the window's
// drawing area. The playback is a view over the window, which after it shows what it would have
// shown without it. While it plays, Space pauses and resumes, Left and Right step while paused,
// Home and End go to the start and the end, and Escape ends it, whichever field has the focus.
class SlowMotion final : public QObject, private RunWatcher {
public:
    static constexpr int kLengths[] = {5, 10, 20, 30, 60}; // seconds, for the menu
    static constexpr int kDefaultLength = 10;
    static constexpr int kLongest = 600; // seconds, for the command line

    // Watches the runs after the recording, which it takes made. The toggle and the length are
    // the remembered ones, unless given.
    SlowMotion(FormWindow& window, const FormSettings& settings, const RunRecording& recording,
               std::optional<int> seconds = std::nullopt);
    ~SlowMotion() override;

    [[nodiscard]] bool isOn() const noexcept { return toggle_.isChecked(); }
    [[nodiscard]] std::chrono::seconds length() const noexcept { return length_; }
    void setOn(bool on);
    void setLength(std::chrono::seconds length);

    // Plays the last run that completed, from its start.
    void watchRunAgain();
    // Ends the playback: the window shows its own picture.
    void stop();
    [[nodiscard]] bool isPlaying() noexcept { return view_.playback() != nullptr; }

    // Hears each playback that played to its end.
    void whenPlayedToTheEnd(std::function<void()> heard) { playedToTheEnd_ = std::move(heard); }

    [[nodiscard]] PlaybackView& view() noexcept { return view_; }
    [[nodiscard]] QAction& watchAgainAction() noexcept { return watchAgain_; }
    [[nodiscard]] QAction& toggleAction() noexcept { return toggle_; }
    [[nodiscard]] QMenu& lengthMenu() noexcept { return lengthMenu_; }

    // The length the menu last set, else the usual one.
    [[nodiscard]] static int rememberedLength();

    // A playback's length as the command line gives it, if it can be one, and why it cannot.
    [[nodiscard]] static std::optional<int> readLength(std::string_view seconds);
    [[nodiscard]] static std::string checkLength(std::string_view seconds);

    // What --help says of it.
    [[nodiscard]] static WindowHelp help();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] Form& beginRun(Form& form) override;
    void endRun(bool completed) override;

    void recall(std::optional<int> seconds);
    void makeLengthMenu();
    void addToWindowMenu();
    void play();
    void playedToTheEnd();
    [[nodiscard]] bool control(int key);
    void watchKeys();
    void checkLengthEntry();
    void remember() const;

    FormWindow& window_;
    const FormSettings& settings_;
    const RunRecording& recording_;
    PlaybackView view_;
    QAction watchAgain_;
    QAction toggle_;
    QMenu lengthMenu_;
    QActionGroup lengths_;
    std::chrono::seconds length_{kDefaultLength};
    bool remembers_ = true; // false while the command line gave the length
    QWindow* keysFrom_ = nullptr;
    std::function<void()> playedToTheEnd_;
};

} // namespace dorvanel
