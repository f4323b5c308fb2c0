/*
 * Grabs window 32 after a graph and an inequality test, and window 66 as opened and once graphed,
 * into three PNG files.
 */
#include "GraphTestUtil.h"
#include <gtest/gtest.h>
TEST(QuadShotTmp, Grab)
{
    kit::App app;
    auto* w = app.open(32);
    kit::retype(w, "txtAN", "1"); kit::retype(w, "txtBN", "-2"); kit::retype(w, "txtCN", "-3");
    kit::click(w, "cmdGraph");
    // The answers must be queued before cmdInEq asks for them.
    app.dialogs().inputAnswers = {QString("LT"), QString("0"), QString("-1")};
    kit::click(w, "cmdInEq");
    kit::settle();
    w->grab().save("/tmp/quad.png");
    auto* p = app.open(66);
    kit::settle();
    p->grab().save("/tmp/polar.png");
    kit::click(p, "cmdSinCos");
    kit::retype(p, "txtAN", "1"); kit::retype(p, "txtCN", "1");
    kit::click(p, "cmdGraph");
    kit::settle();
    p->grab().save("/tmp/polar2.png");
}
