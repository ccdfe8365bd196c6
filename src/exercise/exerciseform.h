#pragma once

#include "formbase.h"

#include <functional>
#include <vector>

class ExerciseModel;
class WorksheetModel;
struct Cell;

// The window frame the three exercise forms share: side bars with the points
// and error counters, the progress marker, the digit keys, the two reward
// labels, the worksheet panel, and the commands "Ende", "Hilfe" and "Lücke"
// with the gap panel `Bild6`. Each form adds its own task controls and binds
// its cells; the form shows the model again whenever it changes.
class ExerciseForm : public FormBase
{
    Q_OBJECT

public:
    // What differs between the forms' frames.
    struct FrameNames
    {
        const char *numberCatchLabel;
        const char *memoryLabel;
        int rewardLabelTop;
        const char *gapButton; // "Lücke"
    };

    ExerciseForm(const QString &name, const QString &caption, int widthTwips, int heightTwips,
                 QWidget *parent = nullptr);

    // Gives the worksheet panel and "Blatt" to the form's worksheet, which
    // the form then owns.
    void attachWorksheet(WorksheetModel *worksheet);

Q_SIGNALS:
    // "Ende" or the close box: the start menu takes over.
    void finished();

protected:
    // Builds the frame around the form's own table, which holds the top row of
    // buttons with "Blatt", the task area and the gap panel; the reward
    // labels and the worksheet panel's own rows lie on top of them.
    void buildFrame(std::span<const ControlSpec> taskControls, FrameNames names);
    void attachModel(ExerciseModel *model);

    // Shows a cell's caption and visibility in the named label.
    void bindCell(const char *name, const Cell &cell);
    // Keeps any other property of a control in step with the model.
    void bind(std::function<void()> show);
    // Hands digits dropped onto the named answer cell to the model; a digit
    // typed on the cell takes the same way.
    void onDrop(const char *name, std::function<void(const QString &)> drop);
    // Names an answer cell by where it stands ("Ergebnis, Zehner"); a screen
    // reader then says "Ergebnis, Zehner: 4" or "Ergebnis, Zehner: leer". A
    // cell the pupil has to fill is a stop for Tab and the arrow keys while
    // it is in reach; given digits and zero cells are not.
    void describeCell(const char *name, std::function<QString()> where,
                      std::function<bool()> toFill);
    // Names the multiplication dots "mal", so that a task reads "9 3 2 8 mal 7".
    void nameDots(std::initializer_list<const char *> dots);

    void showModel();
    void onActivated() override;
    bool closeRequested() override;
    void escapePressed() override;

private:
    std::vector<std::function<void()>> m_bindings;
    void end();
    // The counters, the progress marker and the reward labels for the
    // keyboard and for a screen reader.
    void describeFrame(ExerciseModel *model);

    ExerciseModel *m_model = nullptr;
    FrameNames m_names{};
};
