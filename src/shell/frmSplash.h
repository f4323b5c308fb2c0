#pragma once
// The splash window: a child of the main window shown at start-up until a key, a click on it,
// or one of the main window's actions closes it.
#include <QWidget>

class QFrame;
class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

signals:
    // A key or a click asked the splash window to go.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(const QString& name, const QString& text, const QString& family, qreal points,
                     bool bold, unsigned bgrColour);

    QFrame* Frame1;
};
