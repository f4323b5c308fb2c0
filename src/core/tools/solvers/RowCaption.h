#pragma once
// A row caption with its tooltip, as an equation or a unit choice writes them.
#include <QString>

struct RowCaption {
    int row;
    QString text;
    QString tooltip;
};
