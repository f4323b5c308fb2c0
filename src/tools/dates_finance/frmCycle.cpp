/*
 * Lists cycle dates from a date, a length in days, a number of cycles and a direction, on the
 * screen or the printer. The constructor builds the controls, fills them from the saved settings
 * and only then connects the signals that clear the list. Both buttons take the same path: they
 * end the typing in the date box, gather the inputs with readInputs and hand them to the cycles
 * functions, which work out the dates. A change to an input clears the list, so the dates shown
 * belong to the inputs beside them.
 */
#include "tools/dates_finance/frmCycle.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/Fonts.h"
#include "tools/dates_finance/DateBox.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/UpDown.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

namespace {

constexpr uint32_t kBlue = 0xFF8000;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kPaleYellow = 0xC0FFFF;

const QString kSection = QStringLiteral("Cycle");

QFont boldFont() { return sizedFont(QStringLiteral("MS Sans Serif"), 9.75, true); }

// The boxes take the digits 0-9 alone.
void wholeDigits(int& keyAscii) { KeepOnly(keyAscii, keys::kWhole); }

// An empty text counts as no digits, which is how a blank stored count comes to read as the
// default. The comparison is with 0-9 themselves, since QChar's own digit test also accepts the
// digits of other scripts.
bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A text set whole (as a screen reader sets it) goes by the same rule as keys: digits of the
// Arabic script are written 0-9, and a text with anything else puts back the box's last text.
void keepDigitsOnly(QLineEdit* box)
{
    // The last accepted text is shared with the lambda, which outlives this call. Each setText
    // below runs the handler again, and that inner run ends in the last branch: with 12 in the
    // box, setting 1a puts back 12, which passes the test and is held once more.
    auto held = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, held](const QString& text) {
        const QString digits = rt::asciiNumberText(text);
        if (!digits.isEmpty() && !allDigits(digits)) box->setText(*held);
        else if (digits != text) box->setText(digits);
        else *held = text;
    });
}

// A stored box text the box could not hold reads as the default.
QString storedCount(const QString& key, const QString& defaultValue)
{
    const QString stored = rt::GetNumberSetting(kSection, key, defaultValue);
    return allDigits(stored) ? stored : defaultValue;
}

// Both buttons report a runtime error with this one message, whichever input or calculation raised
// it.
void reportEntryError() { rt::dialogs().msgBox(QStringLiteral("There is something wrong with your entry"), rt::vbOKOnly, QString()); }

} // namespace

frmCycle::frmCycle() : ModuleWindow(17, QStringLiteral("Calculates Cycle Dates"))
{
    setObjectName(QStringLiteral("frmCycle"));
    setWindowTitle(QStringLiteral("   Cycles"));
    setDesignSize(4905, 6270);
    rt::setBackColor(this, kBlue);

    auto* frame1 = new QGroupBox(QStringLiteral("Direction"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    rt::setBackColor(frame1, kBlue);
    rt::setForeColor(frame1, 0xFFFF80);
    place(frame1, 120, 120, 1275, 975);
    const char* directions[] = {"FWD", "REV"};
    // The index is the direction everywhere in this window: 0 is forward and 1 is reverse, as
    // optDir_Click and readInputs take it.
    for (int i = 0; i < 2; ++i) {
        optDir[i] = new QRadioButton(QString::fromLatin1(directions[i]), frame1);
        optDir[i]->setObjectName(QStringLiteral("optDir_%1").arg(i));
        rt::setForeColor(optDir[i], kCyan);
        place(optDir[i], 180, 300 + 330 * i, 1000, 300);
        choice::onChosen(optDir[i], this, [this, i] { optDir_Click(i); });
    }

    lblSD = addLabel(QStringLiteral("lblSD"), QStringLiteral("Start Date"));
    lblSD->setFont(boldFont());
    lblSD->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblSD, kCyan);
    place(lblSD, 1440, 240, 1995, 270);
    DTPStart = new DateBox(this);
    DTPStart->setObjectName(QStringLiteral("DTPStart"));
    DTPStart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // A typed date outside this range is refused by the box, so readInputs gets only dates within
    // it.
    DTPStart->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    place(DTPStart, 1560, 540, 1755, 375);
    nameBy(DTPStart, lblSD);

    buildBoxes();

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Screen"));
    cmdCalc->setToolTip(QStringLiteral(" Calculate and send to screen "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Send to Printer "));
    place(cmdCalc, 3600, 427, 1000, 600);
    place(cmdPrint, 3600, 1250, 1000, 600);
    for (QPushButton* b : {cmdCalc, cmdPrint}) {
        b->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        rt::setBackColor(b, 0xFFFFC0);
    }
    connect(cmdCalc, &QPushButton::clicked, this, &frmCycle::cmdCalc_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCycle::cmdPrint_Click);

    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOut->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    txtOut->setAccessibleName(QStringLiteral("Cycles"));
    rt::setBackColor(txtOut, kPaleYellow);
    place(txtOut, 120, 2100, 4635, 4000);

    setTabChain({DTPStart, txtDays, txtNCycles, cmdCalc, cmdPrint, txtOut, optDir[0], optDir[1]});

    DTPStart->setDate(dates::now().date());
    txtDays->setText(storedCount(QStringLiteral("numdays"), QStringLiteral("1")));
    txtNCycles->setText(storedCount(QStringLiteral("numcycles"), QStringLiteral("2")));
    // Only a stored R means reverse; a missing setting or any other text gives forward.
    const bool reverse = rt::GetSetting(QStringLiteral("CycleDirection"), QStringLiteral("F"), QString()) == u"R";
    optDir[reverse ? 1 : 0]->setChecked(true);
    // The caption is set here directly, so it fits the restored direction whether or not checking
    // the button runs optDir_Click.
    lblSD->setText(reverse ? QStringLiteral("End Date") : QStringLiteral("Start Date"));
    nameBy(DTPStart, lblSD);

    // A refused date clears the list too, as the box may then go back to the date it had, with no
    // change of date to signal.
    connect(DTPStart, &QDateEdit::dateChanged, txtOut, &QPlainTextEdit::clear);
    connect(DTPStart, &DateBox::refused, txtOut, &QPlainTextEdit::clear);
    // A list goes as soon as the date's text changes, not only once the typing is read.
    connect(DTPStart, &DateBox::textEdited, txtOut, &QPlainTextEdit::clear);
    connect(txtDays, &QLineEdit::textChanged, txtOut, &QPlainTextEdit::clear);
    connect(txtNCycles, &QLineEdit::textChanged, txtOut, &QPlainTextEdit::clear);
}

void frmCycle::buildBoxes()
{
    auto row = [this](const QString& caption, const QString& labelName, const QString& boxName, const QString& upDownName,
                      const QString& tip, int top) {
        QLabel* label = addLabel(labelName, caption);
        label->setFont(boldFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rt::setForeColor(label, kCyan);
        place(label, 120, top, 2040, 360);
        auto* box = new NumericBox(this);
        box->setObjectName(boxName);
        box->setPipeline({NumericBox::Filter});
        box->setFilter(&wholeDigits);
        // The key filter sees typed characters only; this covers text set by code, such as a
        // stored count or a step of the arrows.
        keepDigitsOnly(box);
        box->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        box->setAlignment(Qt::AlignCenter);
        rt::setBackColor(box, kPaleYellow);
        place(box, 2280, top, 580, 360);
        nameBy(box, label);
        // The arrows write their number through setText, so a step clears the list as typing does.
        // At 999 a further step up writes the same text, which signals no change and leaves the
        // list standing.
        auto* upDown = new UpDown(upDownName, box, 0, 999, tip, this);
        place(upDown, 2880, top, 255, 360);
        return std::pair{box, upDown};
    };
    std::tie(txtDays, UpDown1) = row(QStringLiteral("# Days in Cycle"), QStringLiteral("Label2"), QStringLiteral("txtDays"),
                                     QStringLiteral("UpDown1"), QStringLiteral(" Scroll U/D"), 1095);
    std::tie(txtNCycles, UpDown2) = row(QStringLiteral("# of Cycles"), QStringLiteral("Label3"), QStringLiteral("txtNCycles"),
                                        QStringLiteral("UpDown2"), QStringLiteral(" Scroll U/D "), 1620);
}

// Call finishTyping first, or the date read may be older than the text shown. Call it inside a try
// block as well, since a count that cannot be read may raise a runtime error.
cycles::Request frmCycle::readInputs()
{
    cycles::Request request;
    request.date = DTPStart->date();
    intdays = cycles::readCount(txtDays->text());
    request.days = intdays;
    request.count = cycles::readCount(txtNCycles->text());
    request.reverse = optDir[1]->isChecked();
    return request;
}

// The dates listed were for the other direction, so they go at once, and the caption tells which
// end of the run the date now marks.
void frmCycle::optDir_Click(int index)
{
    txtOut->clear();
    lblSD->setText(index == 1 ? QStringLiteral("End Date") : QStringLiteral("Start Date"));
    // The date box goes by its caption (a refused date's message is titled with it).
    nameBy(DTPStart, lblSD);
}

void frmCycle::cmdCalc_Click()
{
    // Clearing comes before any check, so a refused date or a bad count leaves an empty list
    // rather than the previous answer.
    txtOut->clear();
    // The box has already shown its own message when it refuses a date, so nothing more is said
    // here.
    if (!DTPStart->finishTyping()) return;
    try {
        const cycles::Request request = readInputs();
        txtOut->setPlainText(cycles::screenLines(cycles::cycleDates(request)).join(QLatin1Char('\n')));
    } catch (const rt::RuntimeError&) {
        reportEntryError();
    }
}

void frmCycle::cmdPrint_Click()
{
    // The list is worked out again from the inputs; a bad entry is reported before any dialog.
    if (!DTPStart->finishTyping()) return;
    try {
        const cycles::Request request = readInputs();
        // The dates are worked out as an argument, before printReport is entered, so an error in
        // them goes straight to the handler below.
        printReport(cycles::reportLines(request, cycles::cycleDates(request)), 14);
    } catch (const rt::RuntimeError&) {
        reportEntryError();
    }
}

void frmCycle::saveSettings()
{
    // The counts are saved as they stand in the boxes, even blank; storedCount does the checking
    // when the window is next built.
    rt::SaveNumberSetting(kSection, QStringLiteral("numdays"), txtDays->text());
    rt::SaveNumberSetting(kSection, QStringLiteral("numcycles"), txtNCycles->text());
    // The second argument names the entry and the third is its value, so the first F here is a key
    // and not the forward direction. The constructor reads it back under the same two names.
    rt::SaveSetting(QStringLiteral("CycleDirection"), QStringLiteral("F"), optDir[0]->isChecked() ? QStringLiteral("F") : QStringLiteral("R"));
}
