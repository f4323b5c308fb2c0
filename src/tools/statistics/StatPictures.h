#pragma once
// The pictures of the probability and statistics tools, drawn rather than stored: die faces,
// the guessing game's arrows and question mark, the bell curve of the normal distribution and
// the density formula.
#include <QFont>
#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace stats {

// A white die face with 1 to 6 dark blue pips in the usual arrangement, side pixels square.
QPixmap dieFace(int face, int side = 40);
// A black block arrow pointing up or down.
QPixmap blockArrow(bool up, int side);
// A white "?" on a green disc.
QPixmap questionIcon(int side);
// The density formula f(x) = 1 / sqrt(2 pi sigma^2) e^(-(x - mu)^2 / (2 sigma^2)).
QPixmap densityFormula(QSize size = QSize(243, 76));

// The bell curve of the normal distribution with its marks mu - 3 sigma .. mu + 3 sigma, the
// share of each band and the 68.2 / 95.4 / 99.7 % brackets, stretched to the widget.
class BellCurvePicture : public QWidget {
    Q_OBJECT
public:
    explicit BellCurvePicture(QWidget* parent = nullptr);

    // A text of the picture and the box it is centred in, at the widget's present size.
    struct Caption {
        QString text;
        QRectF box;
    };
    QVector<Caption> captions() const;
    // The font of the captions: as large as the widget's height asks, as small as the band
    // shares need to stand side by side.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace stats
