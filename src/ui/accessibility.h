#pragma once

#include <QString>

class QWidget;

// How the program's windows read to a screen reader. Every window, label,
// picture and shape of a form gets an accessible interface of its own (see
// ControlAccessible): windows are frames named by their title; pictures and
// labels that react to a click are buttons; labels expose their caption as
// text; decoration (frames, lines, pictures without a meaning) stays silent.
namespace accessibility {

// Installs the interfaces once; every form calls it.
void install();

// What a screen reader should say for a caption: no layout spacing, neither
// leading blanks ("  Druckmodus deaktivieren") nor letters spread out with
// blanks ("O k a y").
QString spoken(const QString &caption);

// Gives a widget the name a screen reader says; an unchanged name is not
// announced again.
void setName(QWidget *widget, const QString &name);

// Marks a widget as decoration: a screen reader neither reads nor shows it.
void markDecoration(QWidget *widget);
bool isMarkedDecoration(const QWidget *widget);

// Marks a picture or label as a button: the form has given it a click.
void markClickable(QWidget *widget);
bool isClickable(const QWidget *widget);

} // namespace accessibility
