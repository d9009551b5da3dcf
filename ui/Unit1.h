// The main window: the picture on the left, the parameter boxes on the right, the frequency and
// pressure boxes with their step keys, the "Start" button and the hint for the result list.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/BackgroundJob.h"
#include "ui/FileSaving.h"
#include "ui/HelpWindow.h"
#include "ui/LB_Result.h"
#include "ui/LegendPanel.h"
#include "ui/ModelWindow.h"
#include "ui/Picture.h"
#include "ui/PictureExport.h"
#include "ui/PictureMenu.h"
#include "ui/PictureWindow.h"
#include "ui/Report.h"
#include "ui/ReportFieldsDialog.h"
#include "ui/ResonanceWindow.h"
#include "ui/RingAnimation.h"
#include "view/CalcRun.h"
#include "view/CaseFile.h"

class Tww : public QWidget, private TRunHost {
    Q_OBJECT

    // The box of every input in the order of the input table (view/Inputs.h): the nine of this window,
    // then those of the model window.
    std::array<QLineEdit*, InputCount> boxes_{};

public:
    // Reports a failed run (title, message); replaceable so that tests never block on a dialog.
    using TReporter = std::function<void(const QString& title, const QString& message)>;

    explicit Tww(QWidget* parent = nullptr);
    ~Tww() override;

    void SetReporter(TReporter reporter) { reporter_ = std::move(reporter); }
    TCalcRun& Calc() { return calc_; }
    TSSS* ResultWindow() const { return SSS; }
    TResonanceWindow* ResonanceWindow() const { return RW; }
    THelpWindow* HelpWindow() const { return HW; }
    TModelWindow* ModelWindow() const { return MW; }
    TPictureWindow* PictureWindow() const { return PW; }

    // Controls, named as in the design.
    QFrame* Pa;
    TPicture* Im;
    TLegendPanel* cR;
    QCheckBox *cR0, *cRk, *cRn, *cRb;
    QGroupBox* GB;
    // The rows of GB: a name label, a box and a unit label for each of So, Jn, E, G, d, R, Q.
    std::array<QLabel*, RingInputCount> eL{}, mL{};
    QLineEdit* const& e1 = boxes_[0];
    QLineEdit* const& e2 = boxes_[1];
    QLineEdit* const& e3 = boxes_[2];
    QLineEdit* const& e4 = boxes_[3];
    QLineEdit* const& e5 = boxes_[4];
    QLineEdit* const& e6 = boxes_[5];
    QLineEdit* const& e7 = boxes_[6];
    // The frequency w and the pressure P.
    QLineEdit* const& Ew = boxes_[static_cast<int>(TBox::Ew)];
    QLineEdit* const& eT = boxes_[static_cast<int>(TBox::eT)];
    // The kind of the pressure P (its row of the choices), at the foot of GB under the rows, with its label.
    QComboBox* cP;
    QLabel *L1, *L2, *L3, *L4, *L5, *L6, *L7, *L8, *L10;
    QLabel* L9; // the hint for the moving ring (F6)
    // The phase of the picture below Q, in the style of w and P: an angle in degrees or "по
    // максимуму", its name, its unit, and under it the angle the peak came to.
    QComboBox* eF;
    QLabel *LF, *mLF, *LFp;
    QPushButton* bS;
    std::array<TLegendCheckBox*, DiagramCount> DiagramBoxes;

    // Results and cases leaving the window (Unit1Files.cpp). Each reports its failure and returns
    // false; a file is replaced only when completely written.
    // Replaces the file dialogs of this window and of the result list and the resonance window; the
    // report's dialog of its title block is then not shown either (its fields stay as they are).
    void SetFileAsker(TFileAsker asker);
    // The report's title block (project, author, checker), as its dialog last left it.
    const TReportFields& ReportFields() const { return reportFields_; }
    void SetReportFields(const TReportFields& fields) { reportFields_ = fields; }
    // The values the next run would read from every box, every choice and the phase control, as a case file; a
    // box the run would refuse is reported instead.
    bool SaveCase(const QString& fileName);
    // The case's exact values into every box and choice and its phase into the phase control, then a run; a
    // bad file changes nothing.
    bool OpenCase(const QString& fileName);
    // The picture of the last completed run, in the format of the name's ending (PictureFormats).
    bool SavePicture(const QString& fileName);
    // The colours of saved, copied and printed pictures, as chosen in the picture's menu.
    TPictureColours PictureColours() const { return pictureColours_; }
    // What the last completed run showed (empty width before the first one).
    const TPictureContent& ShownPicture() const { return shown_; }
    void CopyPicture();
    void PrintPicture();
    // The same of another size of the picture (the picture window's).
    bool SavePicture(const QString& fileName, const TPictureContent& content);
    void CopyPicture(const TPictureContent& content);
    void PrintPicture(const TPictureContent& content);
    // The report of the last completed run as a PDF (Ctrl+R). What the resonance window has not
    // computed for that run yet is computed first, with the progress row and its cancel; the file is
    // written when all is there (reportFinished). False when there is no run to report.
    bool SaveReport(const QString& fileName);
    TBackgroundJob* ReportJob() const { return reportJob_; }
    // The moving ring over the picture (F6).
    TRingAnimation& Animation() { return *animation_; }

public slots:
    // The calculation run.
    void bSClick();

signals:
    // A report has been written (true), or it was cancelled or failed (false).
    void reportFinished(bool written);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void FormCreate();
    // The layout: every control placed once, in a client area of the given size.
    void PlaceControls(int clientWidth, int clientHeight);
    void FormShow();
    // Key preview: sees every key of the window before the focused control (the receiver). True
    // when used.
    bool FormKeyDown(QKeyEvent* event, QObject* receiver);
    // Enter in the frequency or pressure box: focus on "Start" and a run.
    bool eTKeyDown(QKeyEvent* event);
    // Enter on "Start" runs as Space does: a push button outside a dialog ignores it.
    bool bSKeyDown(QKeyEvent* event);
    void StepUp(QLineEdit* box);
    void StepDown(QLineEdit* box);
    // The list of the last run's results at its phase, or the note that it gave none, shown and
    // placed clear of the boxes.
    void ShowResultList();
    // Its lines and title for the last run, the window left where it is.
    void FillResultList();
    // The list's words for the items at the nodes: the window's separator and directions.
    TItemWords ItemWords() const;
    // The phase control set to its text for the phase (the peak, or an angle in full).
    void SetPhase(const TPhase& phase);
    // After a run: the angle the peak came to, under the control (nothing after a failed run).
    void ShowPhaseAngle();
    void ShowResonanceWindow();
    void ShowModelWindow();
    // Runs one action of the calculation and reports its failure; a failure at a box puts the focus
    // there with its text selected.
    void Perform(const std::function<void(TCanvas&)>& action);
    // A bad row of the model window's tables: the window shown, the cell chosen.
    void ShowBadCell(const TItemError& error);

    // TRunHost
    std::string BoxText(TBox box) override;
    void SetBoxText(TBox box, const std::string& text) override;
    std::size_t Choice(TChoiceId id) override;
    void SetChoice(TChoiceId id, std::size_t value) override;
    // The control of a choice: cP here, the others in the model window.
    QComboBox* ChoiceWidget(TChoiceId id) const;
    std::string PhaseText() override;
    TSection Section() override;
    TListCells ListCells(TListId id) override;
    void SetListCells(TListId id, const TListCells& rows) override;
    void FocusStart() override;
    TLegend& Legend() override { return *cR; }

    QLineEdit* BoxWidget(TBox box) const { return boxes_[static_cast<int>(box)]; }

    // The picture's context menu and the keys of saving, copying, printing and the case files.
    void CreateFileActions();
    // The state of a run that has just completed, for drawing its picture again.
    void KeepShownPicture();
    // The submenu of the picture's colours, and what the other entries of the picture's menu do.
    void CreateColoursMenu(const QString& text);
    void PictureMenuAction(TPictureAction action);
    // The case of every box, the choices and the phase, or a message naming the box a run would refuse
    // (the focus goes there).
    std::optional<TCase> CaseFromBoxes();
    // The name the save dialogs suggest, with this ending: the case file's while the last run's
    // inputs are the case's, else one made from the inputs (SuggestedFileName).
    QString SuggestedName(const char* ending) const;
    bool WriteCaseFile(const QString& fileName, const TCase& c);
    TFileAsker fileAsker_;
    TReportFields reportFields_;
    TPictureContent shown_;
    // The case file last opened or saved, and its case: a report names it while the run's inputs are
    // these.
    QString caseFile_;
    TCase case_;
    TBackgroundJob* reportJob_ = nullptr;
    void CreateReportJob();
    void WriteReport(const QString& fileName, const TReportRun& run, const TReportResults& results,
                     const QDateTime& time);
    TPictureColours pictureColours_ = TPictureColours::ByUse;
    bool IsParameterBox(const QObject* object) const;
    // The keypad's decimal key in a number box of this window or the resonance window: the locale's
    // separator typed in its place. True when it did.
    bool TypesKeypadSeparator(QObject* watched, const QKeyEvent* key);

    // The fifth diagram's legend box, "σ", beside the legend; shown with a section of dimensions only.
    QCheckBox* cSigma;
    // After a run: its caption, and the σ diagram on the picture when ticked.
    void DrawStressDiagramOf(TCanvas& canvas);

    TCalcRun calc_;
    TSSS* SSS;
    TResonanceWindow* RW;
    THelpWindow* HW;
    TModelWindow* MW;
    // The model window moves the main window aside only the first time it opens, as the resonance
    // window does.
    bool modelPlacedOnce_ = false;
    TPictureWindow* PW;
    TReporter reporter_;
    bool shownOnce_ = false;

    TRingAnimation* animation_;
};
