#pragma once
// The "/m a,b,c" command line: which modules to open at the end of start-up.
#include <QString>
#include <QVector>

struct CommandLineItem {
    QString text;   // the item as typed between the commas
    int number = 0; // the module number it converts to
    bool valid = false; // converts to a number from 1 to 67
};

struct CommandLine {
    bool empty = true;        // nothing was given: nothing to do
    bool formatError = false; // does not start with "/m "
    QVector<CommandLineItem> items;
};

CommandLine parseCommandLine(const QString& text);

// The message for an item that names no module, and the one for a badly formed line.
QString notAModuleMessage(const CommandLineItem& item);
QString commandLineFormatMessage();
