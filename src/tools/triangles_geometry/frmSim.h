#pragma once
// Module 4: the missing side of one of two similar triangles.
#include "tools/triangles_geometry/TriangleWindow.h"

#include <array>

class frmSim : public TriangleWindow {
    Q_OBJECT
public:
    frmSim();

    // Marker colour of the given sides a calculation used.
    static constexpr uint32_t kUsedColour = 0xFFFF00;

protected:
    tri::Solution solve(const QStringList& texts) override;
    void calculationFailed(const rt::RuntimeError& error) override;
    void showHelp() override;
    void colourExtras(const tri::Solution& solution) override;
    int sidePlaces() const override { return 2; }

private:
    std::array<QLabel*, 6> m_markers;
};
