/*
 * Builds the frame the exercise windows share and keeps it in step with an ExerciseModel.
 * buildFrame creates the background, the form's task controls, the reward labels and the worksheet
 * rows in that order, and it saves the frame names. attachModel then looks controls up by those
 * names, so it must come after buildFrame. Every property taken from the model is set by a closure
 * kept in m_bindings. showModel runs them all each time the model emits changed.
 */
#include "exerciseform.h"

#include "accessibility.h"
#include "answercell.h"
#include "cell.h"
#include "cellnames.h"
#include "exercisemodel.h"
#include "worksheetmodel.h"
#include "worksheetpanel.h"

#include <QLabel>

namespace {

using namespace colour;

constexpr Look kBarLetter{.points = 12, .bold = true, .foreground = kWhite, .background = kBlack, .centred = true};
constexpr Look kCounter{.points = 9.75, .bold = true, .foreground = kWhite, .background = kGreen, .centred = true};
constexpr Look kSideBar{.foreground = kBlack, .background = kPanel};
constexpr Look kKey{.points = 12, .bold = true};
constexpr Look kRule{.foreground = kBlack};
constexpr Look kWhiteRule{.foreground = kWhite};

std::vector<ControlSpec> backgroundControls()
{
    // The counters Bezeichnung22 and Bezeichnung23 name Bild4 and Bild5 as parent, so their place
    // {60, 120} counts from the picture's corner and puts the count over the icon.
    std::vector<ControlSpec> table{
        {"Figur2", ControlKind::Rectangle, {120, 120, 735, 5175}, "", kSideBar},
        {"Figur1", ControlKind::Rectangle, {6960, 120, 735, 5175}, "", kSideBar},
        {"Bezeichnung24", ControlKind::Label, {240, 1395, 495, 255}, "R", kBarLetter},
        {"Bild4", ControlKind::Picture, {240, 1680, 495, 495}, "", {}, nullptr, ":/icons/points.svg"},
        {"Bezeichnung22", ControlKind::Label, {60, 120, 375, 255}, "0", kCounter, "Bild4"},
        {"Linie4", ControlKind::Line, {240, 2280, 720, 2280}, "", kWhiteRule},
        {"Bild5", ControlKind::Picture, {240, 2400, 495, 495}, "", {}, nullptr, ":/icons/errors.svg"},
        {"Bezeichnung23", ControlKind::Label, {60, 120, 375, 255}, "0", kCounter, "Bild5"},
        {"Bezeichnung25", ControlKind::Label, {240, 2880, 495, 255}, "F", kBarLetter},
        {"Bild2", ControlKind::Picture, {7080, 240, 495, 495}, "", {}, nullptr, ":/icons/owl.svg"},
        {"Bild1", ControlKind::Picture, {7080, ExerciseModel::kMarkerStartTop, 495, 495}, "", {},
         nullptr, ":/icons/marker.svg"},
        {"Linie2", ControlKind::Line, {960, 720, 6840, 720}, "", kRule},
        {"Linie3", ControlKind::Line, {960, 4560, 6840, 4560}, "", kRule},
    };
    static const char *const keyNames[] = {"Befehl2", "Befehl3", "Befehl4", "Befehl5", "Befehl6",
                                           "Befehl7", "Befehl8", "Befehl9", "Befehl10", "Befehl11"};
    static const char *const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Ten digit keys 0 to 9 stand in one row at top 4680, 600 twips apart: key k's left is 960 +
    // 600 * k, so key 0 sits at 960 and key 9 at 6360.
    for (int k = 0; k < 10; ++k)
        table.push_back({keyNames[k], ControlKind::DigitKey, {960 + 600 * k, 4680, 495, 615},
                         digits[k], kKey});
    return table;
}

std::vector<ControlSpec> foregroundControls(ExerciseForm::FrameNames names)
{
    constexpr Look numberCatch{.points = 13.5, .bold = true, .foreground = kRewardGreen,
                               .background = kBlack, .centred = true};
    constexpr Look memory{.points = 13.5, .bold = true, .foreground = kSilver,
                          .background = kBlack, .centred = true};
    // The reward text is only marked for translation under the Controls context here; the string
    // passed on is still the German source.
    const char *reward = QT_TRANSLATE_NOOP("Controls", "Du hast eine Belohnung, klicke hier . . .");
    // Both reward labels take the same rectangle at the form's own rewardLabelTop; which of them
    // shows is left to the model's two offer flags through attachModel's binding.
    return {
        {names.memoryLabel, ControlKind::ClickLabel, {960, names.rewardLabelTop, 5895, 375}, reward,
         memory, nullptr, nullptr, false},
        {names.numberCatchLabel, ControlKind::ClickLabel, {960, names.rewardLabelTop, 5895, 375},
         reward, numberCatch, nullptr, nullptr, false},
    };
}

} // namespace

ExerciseForm::ExerciseForm(const QString &name, const QString &caption, int widthTwips,
                           int heightTwips, QWidget *parent)
    : FormBase(name, caption, widthTwips, heightTwips, colour::kWindow, parent)
{
}

void ExerciseForm::buildFrame(std::span<const ControlSpec> taskControls, FrameNames names)
{
    buildControls(backgroundControls());
    buildControls(taskControls);
    buildControls(foregroundControls(names));
    buildControls(WorksheetPanel::controlRows());
    // The names are kept for attachModel and describeFrame, which find the reward labels and the
    // gap button by them.
    m_names = names;
}

void ExerciseForm::attachModel(ExerciseModel *model)
{
    // The widgets are looked up once and captured by the closure, so each later showModel only
    // sets their text, top and visibility.
    const Controls &c = controls();
    auto *points = c.get<QLabel>(QStringLiteral("Bezeichnung22"));
    auto *errors = c.get<QLabel>(QStringLiteral("Bezeichnung23"));
    QWidget *numberCatch = c.widget(QString::fromLatin1(m_names.numberCatchLabel));
    QWidget *memory = c.widget(QString::fromLatin1(m_names.memoryLabel));
    // Gap mode shows here only through Bild6's top: the binding moves the panel rather than hiding
    // it, as it moves the marker by its top.
    bind([this, model, points, errors, numberCatch, memory] {
        points->setText(model->pointsShown());
        errors->setText(model->errorsShown());
        controls().setTop(QStringLiteral("Bild1"), model->markerTop());
        controls().setTop(QStringLiteral("Bild6"), model->gapPanelTop());
        numberCatch->setVisible(model->numberCatchOffered());
        memory->setVisible(model->memoryOffered());
    });
    onClick(m_names.numberCatchLabel, [model] { model->clickNumberCatchReward(); });
    onClick(m_names.memoryLabel, [model] { model->clickMemoryReward(); });
    onClick(m_names.gapButton, [model] { model->startGapTasks(); });
    onClick("Befehl15", [model] { model->showHelp(); });
    onClick("Befehl1", [this] { end(); });
    describeFrame(model);
    // m_model is set here; onActivated and end dereference it, so neither may run before
    // attachModel.
    m_model = model;
    // Bindings added after this connect, by bindCell or bind, still run, because showModel walks
    // the whole list on every change.
    connect(model, &ExerciseModel::changed, this, &ExerciseForm::showModel);
}

void ExerciseForm::describeFrame(ExerciseModel *model)
{
    const Controls &c = controls();
    auto *points = c.widget(QStringLiteral("Bezeichnung22"));
    auto *errors = c.widget(QStringLiteral("Bezeichnung23"));
    QWidget *marker = c.widget(QStringLiteral("Bild1"));
    c.widget(QStringLiteral("Bezeichnung24"))->setAccessibleDescription(tr("Richtig"));
    c.widget(QStringLiteral("Bezeichnung25"))->setAccessibleDescription(tr("Fehler"));
    c.widget(QString::fromLatin1(m_names.numberCatchLabel))->setAccessibleDescription(tr("Zahlfange"));
    c.widget(QString::fromLatin1(m_names.memoryLabel))->setAccessibleDescription(tr("Memory"));
    c.widget(QStringLiteral("Bild6"))->setAccessibleName(tr("Lückenaufgabe"));
    // The counters and the marker take no input, yet they get Tab focus so that a keyboard user's
    // screen reader can reach and read them.
    for (QWidget *readOut : {points, errors, marker})
        setKeyboardReach(readOut, Qt::TabFocus);
    // Tab runs through the top row, the task, the reward labels and the
    // worksheet, then the counters and the marker at the sides, read when the
    // pupil wants to know; the form opens with "Ende" focused.
    setTabChain({"Befehl19", "Liste5"});
    c.widget(QStringLiteral("Befehl1"))->setFocus();
    // (4680 - 360) / 240 = 18: the number of marker steps from the start to the height at which
    // the memory reward is offered.
    constexpr int offerAfter = (ExerciseModel::kMarkerStartTop - ExerciseModel::kMarkerOfferTop)
                               / ExerciseModel::kMarkerStep;
    bind([this, model, points, errors, marker] {
        accessibility::setName(points, tr("Richtig: %1").arg(model->pointsShown()));
        accessibility::setName(errors, tr("Fehler: %1").arg(model->errorsShown()));
        // After three solved tasks markerTop is 4680 - 3 * 240 = 3960 and this reads 3 of 18; the
        // memory reward sets the marker back to its start, so the count returns to 0.
        const int solved = (ExerciseModel::kMarkerStartTop - model->markerTop()) / ExerciseModel::kMarkerStep;
        accessibility::setName(marker, tr("Fortschritt: %1 von %2").arg(solved).arg(offerAfter));
    });
}

void ExerciseForm::attachWorksheet(WorksheetModel *worksheet)
{
    // As the worksheet's QObject parent, the form deletes it when the form itself is deleted.
    worksheet->setParent(this);
    new WorksheetPanel(*this, worksheet);
}

void ExerciseForm::bindCell(const char *name, const Cell &cell)
{
    auto *label = controls().get<QLabel>(QString::fromLatin1(name));
    // The closure keeps a reference to cell, so the Cell must live as long as the form's bindings
    // do; each showModel reads its current text and visibility.
    bind([label, &cell] {
        label->setText(cell.text);
        label->setVisible(cell.visible);
    });
}

void ExerciseForm::bind(std::function<void()> show)
{
    m_bindings.push_back(std::move(show));
}

void ExerciseForm::onDrop(const char *name, std::function<void(const QString &)> drop)
{
    auto *cell = controls().get<AnswerCell>(QString::fromLatin1(name));
    connect(cell, &AnswerCell::digitDropped, this, std::move(drop));
}

void ExerciseForm::describeCell(const char *name, std::function<QString()> where,
                                std::function<bool()> toFill)
{
    auto *cell = controls().get<QLabel>(QString::fromLatin1(name));
    // where and toFill are called again on every showModel, so the spoken name and the Tab stop
    // follow the cell's current text and whatever toFill reports at that moment.
    bind([this, cell, where = std::move(where), toFill = std::move(toFill)] {
        setSpokenName(cell, cellnames::withContent(where(), cell->text()));
        setKeyboardReach(cell, toFill() ? Qt::TabFocus : Qt::NoFocus);
    });
}

void ExerciseForm::nameDots(std::initializer_list<const char *> dots)
{
    for (const char *dot : dots)
        controls().widget(QString::fromLatin1(dot))->setAccessibleName(tr("mal"));
}

void ExerciseForm::showModel()
{
    // The focused widget is taken before the bindings run, since they may take a cell out of
    // keyboard reach, and it is handed to refreshReach afterwards.
    QWidget *focused = focusWidget();
    for (const auto &show : m_bindings)
        show();
    refreshReach(focused);
}

void ExerciseForm::onActivated()
{
    placeOnScreen();
    m_model->activate();
}

void ExerciseForm::end()
{
    // The model leaves gap mode and signals its change before finished hands over to the start
    // menu, so the form is already in plain mode when it next opens.
    m_model->leave();
    Q_EMIT finished();
}

void ExerciseForm::escapePressed()
{
    end();
}

bool ExerciseForm::closeRequested()
{
    // The close box acts as "Ende": the window lives on, hidden.
    end();
    return false;
}
