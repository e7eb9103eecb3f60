/*
 * Checks the operators and functions of CComplex against fixed expected values. The first test
 * runs a table of results, each with its own tolerance. The second drives one object through its
 * setters and compound operators, where an operator starts from the result of the one before. The
 * third pins down equality for signed zeros and NaN.
 */
#include "fractal/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

TEST(CComplex, OperationsFollowTheirFormulas)
{
    using std::numbers::pi;
    const CComplex a(1.0, 2.0);
    const CComplex b(3.0, 4.0);
    struct Case {
        const char* name;
        CComplex got;
        CComplex want;
        double tolerance;  // 0 where the arithmetic is exact
    };
    // Log gives the logarithm of the squared modulus, so 2i gives ln 4 and not ln 2, and Pow,
    // which goes through Log, turns 2 to the power 1 into exp(ln 4) = 4. Sin is the usual one: at
    // i ln 2 it is i(2 - 0.5)/2 = 0.75i.
    const Case cases[] = {
        {"default", CComplex(), {0, 0}, 0},
        {"a + b", a + b, {4, 6}, 0},
        {"a * b", a * b, {-5, 10}, 0},
        {"a / b", CComplex(-5, 10) / b, {1, 2}, 0},
        {"-a", -a, {-1, -2}, 0},
        {"a - b", a - b, {-2, -2}, 0},
        {"a + x", a + 0.5, {1.5, 2}, 0},
        {"a - x", a - 0.5, {0.5, 2}, 0},
        {"a * x", a * 2.0, {2, 4}, 0},
        {"a / x", CComplex(2, 4) / 2.0, {1, 2}, 0},
        {"x + a", 0.5 + a, {1.5, 2}, 0},
        {"x * a", 2.0 * a, {2, 4}, 0},
        {"x - a", 3.0 - a, {2, -2}, 0},
        {"x / a", 5.0 / a, {1, -2}, 0},
        {"Exp", Exp(CComplex(std::log(2.0), pi / 2)), {0, 2}, 1e-15},
        {"Log", Log(CComplex(0, 2)), {std::log(4.0), pi / 2}, 0},
        {"Pow squares the modulus through Log", Pow(CComplex(2, 0), CComplex(1, 0)), {4, 0}, 1e-14},
        {"Pow of i", Pow(CComplex(0, 1), CComplex(2, 0)), {-1, 0}, 1e-15},
        {"Sin", Sin(CComplex(pi / 2, std::log(2.0))), {1.25, 0}, 1e-15},
        {"Sin of imaginary", Sin(CComplex(0, std::log(2.0))), {0, 0.75}, 1e-15},
        {"Cos", Cos(CComplex(0, std::log(2.0))), {1.25, 0}, 1e-15},
        {"Cos of real", Cos(CComplex(pi / 2, std::log(2.0))), {0, -0.75}, 1e-15},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got.Real(), c.want.Real(), c.tolerance) << c.name;
        EXPECT_NEAR(c.got.Imag(), c.want.Imag(), c.tolerance) << c.name;
    }
}

TEST(CComplex, PartsNormArgAndCompoundAssignment)
{
    CComplex z(3, 4);
    // Norm is the squared modulus, 9 + 16, not 5.
    EXPECT_EQ(z.Norm(), 25.0);
    EXPECT_EQ(CComplex(0, 1).Arg(), std::numbers::pi / 2);
    z.SetReal(1);
    z.SetImag(2);
    EXPECT_EQ(z.Real(), 1.0);
    EXPECT_EQ(z.Imag(), 2.0);

    z += CComplex(3, 4);
    EXPECT_EQ(z, CComplex(4, 6));
    z -= CComplex(3, 4);
    EXPECT_EQ(z, CComplex(1, 2));
    z *= CComplex(3, 4);
    EXPECT_EQ(z, CComplex(-5, 10));
    z /= CComplex(3, 4);
    EXPECT_EQ(z, CComplex(1, 2));
    z += 1.0;
    EXPECT_EQ(z, CComplex(2, 2));
    z -= 1.0;
    EXPECT_EQ(z, CComplex(1, 2));
    z *= 4.0;
    EXPECT_EQ(z, CComplex(4, 8));
    z /= 4.0;
    EXPECT_EQ(z, CComplex(1, 2));
}

TEST(CComplex, EqualityIsThatOfIeeeNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Equality goes by value and not by bits: zeros of opposite sign are equal, and a NaN is
    // unequal even to the same NaN.
    EXPECT_TRUE(CComplex(-0.0, 0.0) == CComplex(0.0, -0.0));
    EXPECT_FALSE(CComplex(nan, 0) == CComplex(nan, 0));
    EXPECT_FALSE(CComplex(1, 2) == CComplex(1, 3));
    EXPECT_FALSE(CComplex(1, 2) == CComplex(0, 2));
}

}  // namespace
