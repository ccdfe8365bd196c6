#pragma once

#include "controls.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>

class Announcer;
class FocusRing;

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
    // clicked. Public for the panels that bind a part of a window. A picture
    // or label with a click is a button for the keyboard and screen readers.
    void onClick(const char *name, std::function<void()> action);

    // How the keyboard should reach a control while it is in reach: Tab and
    // the arrow keys (Qt::TabFocus), or not at all (Qt::NoFocus). Controls
    // that are not named here keep the focus policy they were built with.
    void setKeyboardReach(QWidget *control, Qt::FocusPolicy policy);
    // Gives a control the name a screen reader says for it. When the control
    // has the focus, a new name is said at once: "Ergebnis, Zehner: 4" as the
    // digit lands, a memory card as it turns.
    void setSpokenName(QWidget *control, const QString &name);
    // A panel that slides out of the window is hidden and disabled while it
    // lies outside (its position stays), so that nothing on it can be reached,
    // pressed or seen by a screen reader.
    void hideWhileOutOfView(QWidget *panel);
    // Brings the keyboard in line with what the pupil sees: a control that is
    // hidden, outside the window or covered by another (the gap panel over the
    // task, the worksheet over everything) takes no focus. Forms call it
    // whenever what they show has changed, with the control that had the
    // focus before the change: Qt moves the focus on from a control it
    // hides before this runs.
    void refreshReach(QWidget *focusedBefore = nullptr);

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
    // Esc does what the window's way out does; the default does nothing.
    virtual void escapePressed() {}
    // Return on a control that does not take it itself; the default clicks
    // the focused button, as Space does. Return true when handled.
    virtual bool returnPressed();
    // Sets the order of Tab through the named controls.
    void setTabChain(std::initializer_list<const char *> names);
    // Called when the window is activated; the default does nothing.
    virtual void onActivated() {}
    // Called for the close box; return true to let the window close.
    virtual bool closeRequested() { return true; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hideOutOfView(QWidget *control);
    void tellCovered(QWidget *control, bool covered);
    // The arrow keys between neighbouring controls of the same kind (answer
    // cells, memory cards, the menu's pictures, a row of buttons).
    bool moveFocus(int key);

    Controls m_controls;
    FocusRing *m_focusRing = nullptr;
    Announcer *m_announcer = nullptr;
    QHash<QWidget *, Qt::FocusPolicy> m_reach;
    QList<QWidget *> m_slidingPanels;
    QSet<QWidget *> m_outOfView;
    QSet<QWidget *> m_covered; // out of view as refreshReach last found them
};
