#pragma once

#include "controls.h"

#include <QWidget>

#include <functional>

// A top-level window of the program with a fixed client size in twips, its
// controls built from a table, and an activation that fires as the pupil
// experiences it (see ActivationTracker).
class FormBase : public QWidget
{
    Q_OBJECT

public:
    FormBase(const QString &name, const QString &caption, int widthTwips, int heightTwips,
             QRgb background, QWidget *parent = nullptr);
    ~FormBase() override;

    const Controls &controls() const { return m_controls; }

    // Left = (screen width - window width) / 2, Top = (screen height - window height) / divisor;
    // along a side where the window is larger than the screen's available
    // area, at that area's edge instead.
    void placeOnScreen(int topDivisor = 2);

    // Runs the action when the named button, picture or clickable label is
    // clicked. Public for the panels that bind a part of a window.
    void onClick(const char *name, std::function<void()> action);

protected:
    void buildControls(std::span<const ControlSpec> table);
    // A title bar without a close box; a close request from the window
    // manager still reaches closeRequested().
    void removeCloseBox();
    // From now on every key press in the window goes to previewKey() before
    // the control that has the focus sees it.
    void previewKeys();
    // Return true when the key is handled; the focused control then never sees it.
    virtual bool previewKey(QKeyEvent *) { return false; }
    // Called when the window is activated; the default does nothing.
    virtual void onActivated() {}
    // Called for the close box; return true to let the window close.
    virtual bool closeRequested() { return true; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Controls m_controls;
};
