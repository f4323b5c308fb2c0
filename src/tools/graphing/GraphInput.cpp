#include "tools/graphing/GraphInput.h"

#include "shell/Module1.h"

namespace graphing {

void NumOnly(int& keyAscii) { KeepOnly(keyAscii, "./-"); }

std::vector<NumericBox::Step> fractionPipeline()
{
    return {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter};
}

bool readFraction(const QString& text, double& value)
{
    bool valid = true;
    const double read = FractVal(text, &valid);
    if (valid) value = read;
    return valid;
}

} // namespace graphing
