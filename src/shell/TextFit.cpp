#include "shell/TextFit.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <cmath>

namespace textfit {

namespace {

const char* const kWatched = "textFitWatched";
// The tooltip this rule set last, and the window's own, shown below the text.
const char* const kOwnTip = "textFitTip";
const char* const kWindowTip = "textFitWindowTip";
// The label's font as the window chose it, and the smaller one this rule gave it.
const char* const kBaseFont = "textFitBaseFont";
const char* const kFittedFont = "textFitFont";
// What the last fit was worked out from: a label drawn again unchanged is not measured again.
const char* const kFittedFor = "textFitFor";

constexpr qreal kSmallestPointSize = 5;
constexpr qreal kPointStep = 0.5;

// QLineEdit keeps a margin of its own between the frame and the text.
constexpr int kLineEditInnerMargin = 2;

qreal availableWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    r = r.marginsRemoved(box->textMargins());
    return r.width() - 2 * kLineEditInnerMargin;
}

void updateTip(QLineEdit* box)
{
    // A tooltip the window set since the last update is its own; it stays, below the text.
    const QVariant own = box->property(kOwnTip);
    if (!own.isValid() || own.toString() != box->toolTip()) box->setProperty(kWindowTip, box->toolTip());
    const QString windowTip = box->property(kWindowTip).toString();
    QString tip = windowTip;
    // An empty box without a tooltip of its own has none either way: no need to measure it.
    const bool nothingToShow = windowTip.isEmpty() && box->text().isEmpty();
    if (!nothingToShow && !fits(box)) tip = windowTip.isEmpty() ? box->text() : box->text() + QLatin1Char('\n') + windowTip;
    box->setProperty(kOwnTip, tip);
    if (box->toolTip() != tip) box->setToolTip(tip);
}

void showStart(QLineEdit* box)
{
    // The box keeps its window's focus while the window is inactive (no window manager, or keys
    // sent to it from a test tool): it is still being edited then.
    if (!box->hasFocus() && box->window()->focusWidget() != box) box->setCursorPosition(0);
}

bool isPlainText(const QLabel* label)
{
    if (label->text().isEmpty()) return false;
    switch (label->textFormat()) {
    case Qt::PlainText: return true;
    case Qt::AutoText: return !Qt::mightBeRichText(label->text());
    default: return false;
    }
}

bool fitsWith(const QLabel* label, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QRectF room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = int(QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2);
    if (indent > 0) {
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    }
    const QString text = label->text();
    const bool wrap = label->wordWrap();
    int flags = int(align);
    if (wrap) flags |= Qt::TextWordWrap;
    if (label->buddy()) flags |= Qt::TextShowMnemonic;
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), flags, text);
    // Rounding in the layout of the text may differ from the metrics by a fraction of a pixel.
    if (needed.width() > room.width() + 0.5) return false;
    // One line's height is the label's own business; several lines must all show.
    const bool severalLines = wrap || text.contains(QLatin1Char('\n'));
    return !severalLines || needed.height() <= room.height() + 0.5;
}

class Fitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            if (event->type() == QEvent::Paint) fitLabel(label);
        } else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            switch (event->type()) {
            case QEvent::FocusOut:
                // Leaving the box, or its window, ends the edit; a menu popping up over it does not.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) box->setCursorPosition(0);
                break;
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::Show:
            // A window that replaces or empties the tooltips of its boxes (a grid clearing the
            // values it wrote, say) leaves the whole text of one that does not fit above its own.
            case QEvent::ToolTipChange:
                updateTip(box);
                break;
            default: break;
            }
        } else if (event->type() == QEvent::ChildPolished) {
            // A control the window adds later (a control array growing, say) is about to show.
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watchAll(child);
        }
        return QObject::eventFilter(watched, event);
    }
};

Fitter* fitter()
{
    static QPointer<Fitter> instance;
    if (!instance) instance = new Fitter(qApp);
    return instance;
}

} // namespace

void watch(QWidget* control)
{
    if (!control || control->property(kWatched).toBool()) return;
    auto* box = qobject_cast<QLineEdit*>(control);
    auto* label = qobject_cast<QLabel*>(control);
    if (!box && !label) return;
    control->setProperty(kWatched, true);
    control->installEventFilter(fitter());
    if (box) {
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            showStart(box);
            updateTip(box);
        });
        // Writing the same text again sends no change but still moves the cursor to its end.
        QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] {
            if (!box->hasSelectedText()) showStart(box);
        });
        showStart(box);
        updateTip(box);
    }
}

void watchAll(QWidget* widget)
{
    if (!widget) return;
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)) {
            watch(w);
        } else if (!w->property(kWatched).toBool()) {
            // Any other widget may hold controls added later; it reports them as they show.
            w->setProperty(kWatched, true);
            w->installEventFilter(fitter());
        }
    }
}

bool fits(const QLineEdit* box)
{
    const QString shown = box->displayText();
    return QFontMetricsF(box->font()).horizontalAdvance(shown) <= availableWidth(box);
}

bool fits(const QLabel* label) { return !isPlainText(label) || fitsWith(label, label->font()); }

namespace {

// Everything a fit is worked out from.
struct FitInputs {
    QString text;
    QFont font;
    QSize room;
    int alignment = 0;
    bool wordWrap = false;
    int margin = 0;
    int indent = 0;
    int frameWidth = 0;
    bool mnemonic = false;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    bool operator==(const FitInputs&) const = default;
};

FitInputs fitInputs(const QLabel* label, const QFont& base)
{
    return {label->text(),         base,           label->contentsRect().size(), int(label->alignment()),
            label->wordWrap(),     label->margin(), label->indent(),             label->frameWidth(),
            label->buddy() != nullptr, label->logicalDpiY(), label->layoutDirection()};
}

} // namespace

void fitLabel(QLabel* label)
{
    if (!isPlainText(label)) return;
    // A font the window gave the label since the last fit is the one to start from.
    const QVariant fitted = label->property(kFittedFont);
    const bool ownFont = fitted.isValid() && fitted.value<QFont>() == label->font();
    if (!ownFont) label->setProperty(kBaseFont, label->font());
    const QFont base = label->property(kBaseFont).value<QFont>();
    const FitInputs inputs = fitInputs(label, base);
    if (ownFont && label->property(kFittedFor).value<FitInputs>() == inputs) return;

    QFont chosen = base;
    if (!fitsWith(label, base)) {
        const bool points = base.pointSizeF() > 0;
        const qreal start = points ? base.pointSizeF() : base.pixelSize();
        const qreal floor = points ? kSmallestPointSize : std::ceil(kSmallestPointSize * 96 / 72);
        const qreal step = points ? kPointStep : 1;
        for (qreal size = start - step; size >= floor; size -= step) {
            if (points)
                chosen.setPointSizeF(size);
            else
                chosen.setPixelSize(int(size));
            if (fitsWith(label, chosen)) break;
        }
    }
    label->setProperty(kFittedFont, chosen);
    if (label->font() != chosen) label->setFont(chosen);
    label->setProperty(kFittedFor, QVariant::fromValue(inputs));
}

} // namespace textfit
