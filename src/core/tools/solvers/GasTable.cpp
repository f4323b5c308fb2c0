// Van der Waals constants of common gases, as the CRC Handbook of Chemistry and Physics tables
// them, with a converted from L² bar / mol² to L² atm / mol² (divided by 1.01325).
#include "tools/solvers/GasLaws.h"

namespace gases {

// Hands out one fixed list of gases as a const reference, an entry being a display name followed
// by the van der Waals constants a and b. The list is built on the first call and lives until the
// program ends, so a caller may hold the reference without copying. Entries stand in alphabetical
// order with OTHER sorted among them, so a gas inserted in the middle shifts the index of those
// after it.
const std::vector<Gas>& gasTable()
{
    // Initialisation of a local static runs once, even when two threads make the first call
    // together. The names carry three leading spaces and two before the formula, so a lookup by
    // text has to match these too. As a check on the conversion, acetic acid's 17.58697261 times
    // 1.01325 gives back 17.82 in bar units. OTHER holds 0 for both constants, which would reduce
    // the van der Waals equation to the ideal gas law, so its real a and b have to come from
    // elsewhere.
    static const std::vector<Gas> table = {
        {QStringLiteral("   Acetic acid  (C2H4O2)"), 17.58697261, 0.1068},
        {QStringLiteral("   Acetone  (C3H6O)"), 13.90574883, 0.0994},
        {QStringLiteral("   Acetylene  (C2H2)"), 4.38983469, 0.05136},
        {QStringLiteral("   Ammonia  (NH3)"), 4.169750802, 0.03707},
        {QStringLiteral("   Argon  (Ar)"), 1.345176413, 0.03219},
        {QStringLiteral("   Benzene  (C6H6)"), 18.00148038, 0.1154},
        {QStringLiteral("   Butane  (C4H10)"), 14.46829509, 0.1226},
        {QStringLiteral("   Carbon dioxide  (CO2)"), 3.592400691, 0.04267},
        {QStringLiteral("   Carbon monoxide  (CO)"), 1.485319516, 0.03985},
        {QStringLiteral("   Carbon tetrachloride  (CCl4)"), 19.49005675, 0.1281},
        {QStringLiteral("   Chlorine  (Cl2)"), 6.492968172, 0.05622},
        {QStringLiteral("   Chloroethane  (C2H5Cl)"), 10.9055021, 0.08651},
        {QStringLiteral("   Chloromethane  (CH3Cl)"), 7.471009129, 0.06483},
        {QStringLiteral("   Cyclohexane  (C6H12)"), 22.80779669, 0.1424},
        {QStringLiteral("   Diethyl ether  (C4H10O)"), 17.37971873, 0.1344},
        {QStringLiteral("   Dimethyl ether  (C2H6O)"), 8.073032322, 0.07246},
        {QStringLiteral("   Ethane  (C2H6)"), 5.489267209, 0.0638},
        {QStringLiteral("   Ethanol  (C2H5OH)"), 12.02072539, 0.08407},
        {QStringLiteral("   Ethyl acetate  (C4H8O2)"), 20.44905009, 0.1412},
        {QStringLiteral("   Ethylamine  (C2H5NH2)"), 10.59955588, 0.08409},
        {QStringLiteral("   Freon  (C2H2Cl2F2)"), 10.63903282, 0.0998},
        {QStringLiteral("   Helium  (He)"), 0.034117937, 0.0237},
        {QStringLiteral("   Hexane  (C6H14)"), 24.38687392, 0.1735},
        {QStringLiteral("   Hydrogen  (H2)"), 0.244362201, 0.02661},
        {QStringLiteral("   Hydrogen chloride  (HCl)"), 3.667406859, 0.04081},
        {QStringLiteral("   Hydrogen sulfide  (H2S)"), 4.431285468, 0.04287},
        {QStringLiteral("   Krypton  (Kr)"), 2.318282754, 0.03978},
        {QStringLiteral("   Methane  (CH4)"), 2.253145818, 0.04278},
        {QStringLiteral("   Methanol  (CH3OH)"), 9.522822601, 0.06702},
        {QStringLiteral("   Neon  (Ne)"), 0.210708117, 0.01709},
        {QStringLiteral("   Nitric oxide  (NO)"), 1.340241796, 0.02789},
        {QStringLiteral("   Nitrogen  (N2)"), 1.38958796, 0.03913},
        {QStringLiteral("   Nitrogen dioxide  (NO2)"), 5.28398717, 0.04424},
        {QStringLiteral("   Nitrous oxide  (N2O)"), 3.781889958, 0.04415},
        {QStringLiteral("   OTHER  ( will ask for a & b )"), 0, 0},
        {QStringLiteral("   Oxygen  (O2)"), 1.359980262, 0.03183},
        {QStringLiteral("   Pentane  (C5H12)"), 19.00814212, 0.146},
        {QStringLiteral("   Propane  (C3H8)"), 8.664199358, 0.08445},
        {QStringLiteral("   Sulfur dioxide  (SO2)"), 6.714038983, 0.05636},
        {QStringLiteral("   Toluene  (C7H8)"), 24.06118924, 0.1463},
        {QStringLiteral("   Water  (H2O)"), 5.463607205, 0.03049},
        {QStringLiteral("   Xenon  (Xe)"), 4.194423884, 0.05105},
    };
    // The static outlives the call, which is what makes returning a reference to it valid.
    return table;
}

} // namespace gases
