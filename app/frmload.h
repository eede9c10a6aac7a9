#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class Timer;

// The splash window: a frameless picture that plays seven frames back and
// forth, and asks for the main window to be loaded almost at once.
//
// The seven frames (the picture controls `back`) are opaque and each covers
// the whole window, so only the frame in front is ever seen: the window
// draws that one picture itself.
class FrmLoad final : public QWidget {
    Q_OBJECT
public:
    static constexpr int frameCount = 7;

    // loadMainWindow is asked on every tick of Timer1; loading a window that
    // already exists must do nothing.
    explicit FrmLoad(std::function<void()> loadMainWindow);
    ~FrmLoad() override;

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer(int index);

    // Stops every timer and removes the window; nothing of it runs afterwards.
    void unload();

    Timer& Timer1() { return *timer1_; }
    Timer& Timer2(int index) { return *timer2_.at(static_cast<std::size_t>(index)); }
    int backFrame() const { return backFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bringToFront(int frame);
    const QPixmap& picture(int frame);

    std::function<void()> loadMainWindow_;
    // Each frame's picture, null until it first comes to the front.
    std::array<QPixmap, frameCount> back_{};
    // The frame in front, the one seen.
    int frontFrame_ = 0;
    Timer* timer1_ = nullptr;
    std::array<Timer*, 2> timer2_{};
    int backFrame_ = 0;
};
