#include "dataset.h"

double DataSetValues::*DataSetColumnValue(std::string_view column)
{
    for (const DataSetColumn& c : kDataSetColumns)
        if (c.name == column)
            return c.value;
    return nullptr;
}

JointAnglesInput MeasuredAnglesInput(const DataSetValues& v)
{
    JointAnglesInput m;
    m.scheme = 1;
    m.betvDeg = v.betvDeg;
    m.altsADeg = v.altsADeg;
    m.altsGDeg = v.altsGDeg;
    m.altoADeg = v.altoADeg;
    m.altoGDeg = v.altoGDeg;
    m.ltopMax = v.ltopMax;
    m.ltopMin = v.ltopMin;
    m.lcard = v.lcard;
    return m;
}

void TakeResultantAngles(DataSetValues& v, const JointAnglesResult& measured)
{
    v.beta1Deg = measured.Bres1;
    v.beta2Deg = measured.Bres2;
}

JointAnglesInput AngleChecksInput(const DataSetValues& v)
{
    JointAnglesInput c;
    c.beta1Deg = v.beta1Deg;
    c.beta2Deg = v.beta2Deg;
    c.lsMm = v.lsMm;
    return c;
}

SupportForcesInput SupportForcesInputOf(const DataSetValues& v)
{
    SupportForcesInput f;
    f.M1 = v.M1;
    f.splineDiameterM = v.splineDiameterM;
    f.MU = v.MU;
    f.jointsM = v.jointsM;
    f.abM = v.abM;
    f.bJoint1M = v.bJoint1M;
    f.joint2EM = v.joint2EM;
    f.efM = v.efM;
    f.beta1Deg = v.beta1Deg;
    f.beta2Deg = v.beta2Deg;
    return f;
}

bool PermissibleAngleOk(const PermissibleAngleResult& r, double beta1Deg)
{
    return r.found && JointAnglePermissible(beta1Deg, r.betaDop);
}
