#pragma once
// A small modal window on a white background, fixed in size, centred over the area the user
// sees: the More Info windows and the formula picture.
#include <QDialog>

class InfoWindow : public QDialog {
    Q_OBJECT
public:
    InfoWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

protected:
    // Half the free width across, a third of the free height down; call once the size is set.
    void centreOverArea();
};
