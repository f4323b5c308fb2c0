#pragma once
// The small picture of an atom the chemistry tools show beside their buttons: a nucleus with
// three orbits.
#include <QWidget>

class AtomPicture : public QWidget {
    Q_OBJECT
public:
    AtomPicture(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
