#pragma once

#include "controltable.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

// The widgets of one window, built from its control table and found by
// control name (which is also each widget's objectName).
class Controls
{
public:
    void build(QWidget *window, std::span<const ControlSpec> table);

    QWidget *widget(const QString &name) const;
    // Every control, in the order of the tables.
    const QList<QWidget *> &all() const { return m_order; }

    template<typename T>
    T *get(const QString &name) const
    {
        auto *typed = qobject_cast<T *>(widget(name));
        Q_ASSERT_X(typed, "Controls::get", qPrintable(name));
        return typed;
    }

    // Moves a control to a new Top, in twips, keeping its Left.
    void setTop(const QString &name, int topTwips) const;
    // Moves a control to a new Left, in twips, keeping its Top.
    void setLeft(const QString &name, int leftTwips) const;

private:
    QWidget *create(QWidget *parent, const ControlSpec &row) const;

    QHash<QString, QWidget *> m_widgets;
    QList<QWidget *> m_order;
};
