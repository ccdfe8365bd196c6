#pragma once

#include <QAccessibleWidget>

class QPushButton;

// The accessible interface of the command buttons of the program's windows,
// as Qt gives it to any push button, with the one rule of reach: a button
// covered by a panel is not reported as showing, and a press from assistive
// technology clicks only a button the mouse could click now.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QPushButton *button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QPushButton *button() const;
};
