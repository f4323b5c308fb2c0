#pragma once
// Module 64: the multiplication and division drill with per-number statistics, a history of
// attempts, a chart of right and wrong answers, faces for the verdict and a printed report.
#include "shell/ModuleWindow.h"
#include "tools/conversions/DrillSession.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace rt {
class ChartControl;
}

class frmMult : public ModuleWindow {
    Q_OBJECT
public:
    frmMult();

    // The answer box's key filter: digits and backspace only.
    static void NumOnly(int& keyAscii);
    // Restarts the problem generator from a known seed (it is seeded from the clock once).
    void seedGenerator(uint32_t seed) { m_session.reseed(seed); }

    void optType_Click(int index);
    void cmdNext_Click();
    void cmdGo_Click();
    void cmdReset_Click();
    void PrintResults();

protected:
    void saveSettings() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPractice();
    void buildProblem();
    void buildStats();
    void buildChart();
    void ShowStats();
    void UpdateChart();
    void resetChart();
    void showFace(bool smiling);
    void answerKey(int key);

    conversions::DrillSession m_session;
    conversions::DrillProblem m_problem;
    QString strPractice = QStringLiteral("M");
    bool blnRight = false;

    std::array<QRadioButton*, 2> optType{};
    QComboBox* cmbSize;
    QLabel* lblCorrect;
    QLabel* imgS;
    QLabel* imgN;
    QListWidget* lstHist;
    QLabel* lblEqn;
    QLineEdit* txtIn;
    QPushButton* cmdNext;
    QPushButton* cmdGo;
    QPushButton* cmdPrint;
    QPushButton* cmdReset;
    QGroupBox* fraStats;
    std::array<QLabel*, 12> lblC{};
    std::array<QLabel*, 12> lblI{};
    std::array<QLabel*, 12> lblP{};
    rt::ChartControl* chtOut;
};
