#pragma once
// CComplex: a complex number of two doubles. Each operation evaluates its formula in the order
// written here and nothing else, so that a picture computed from these operations is the same
// to the last bit wherever they are compiled (given contraction of multiply-add turned off).

#include <cmath>

class CComplex {
public:
    constexpr CComplex() = default;
    constexpr CComplex(double re, double im) : m_re(re), m_im(im) {}

    constexpr double Real() const { return m_re; }
    constexpr double Imag() const { return m_im; }
    constexpr void SetReal(double x) { m_re = x; }
    constexpr void SetImag(double x) { m_im = x; }

    // The squared modulus: no square root is taken.
    constexpr double Norm() const { return m_re * m_re + m_im * m_im; }
    double Arg() const { return std::atan2(m_im, m_re); }

    constexpr CComplex& operator+=(const CComplex& b);
    constexpr CComplex& operator-=(const CComplex& b);
    constexpr CComplex& operator*=(const CComplex& b);
    constexpr CComplex& operator/=(const CComplex& b);
    constexpr CComplex& operator+=(double x);
    constexpr CComplex& operator-=(double x);
    constexpr CComplex& operator*=(double x);
    constexpr CComplex& operator/=(double x);

private:
    double m_re = 0.0;
    double m_im = 0.0;
};

constexpr CComplex operator+(const CComplex& a, const CComplex& b)
{
    return {a.Real() + b.Real(), a.Imag() + b.Imag()};
}

constexpr CComplex operator*(const CComplex& a, const CComplex& b)
{
    return {a.Real() * b.Real() - a.Imag() * b.Imag(), a.Real() * b.Imag() + a.Imag() * b.Real()};
}

constexpr CComplex operator/(const CComplex& a, const CComplex& b)
{
    const double d = b.Real() * b.Real() + b.Imag() * b.Imag();
    return {(a.Real() * b.Real() + a.Imag() * b.Imag()) / d,
            (a.Imag() * b.Real() - a.Real() * b.Imag()) / d};
}

// Negation multiplies by -1 and subtraction adds the negation; for finite parts both are exact.
constexpr CComplex operator*(const CComplex& a, double x)
{
    return a * CComplex(x, 0.0);
}
constexpr CComplex operator-(const CComplex& a)
{
    return a * -1.0;
}
constexpr CComplex operator-(const CComplex& a, const CComplex& b)
{
    return a + (-b);
}

constexpr CComplex operator+(const CComplex& a, double x)
{
    return a + CComplex(x, 0.0);
}
constexpr CComplex operator-(const CComplex& a, double x)
{
    return a - CComplex(x, 0.0);
}
constexpr CComplex operator/(const CComplex& a, double x)
{
    return a / CComplex(x, 0.0);
}
constexpr CComplex operator+(double x, const CComplex& a)
{
    return a + x;
}
constexpr CComplex operator*(double x, const CComplex& a)
{
    return a * x;
}
constexpr CComplex operator-(double x, const CComplex& a)
{
    return CComplex(x, 0.0) - a;
}
constexpr CComplex operator/(double x, const CComplex& a)
{
    return CComplex(x, 0.0) / a;
}

// IEEE equality of both parts: a NaN part is never equal, -0.0 equals 0.0.
constexpr bool operator==(const CComplex& a, const CComplex& b)
{
    return a.Real() == b.Real() && a.Imag() == b.Imag();
}

constexpr CComplex& CComplex::operator+=(const CComplex& b)
{
    return *this = *this + b;
}
constexpr CComplex& CComplex::operator-=(const CComplex& b)
{
    return *this = *this - b;
}
constexpr CComplex& CComplex::operator*=(const CComplex& b)
{
    return *this = *this * b;
}
constexpr CComplex& CComplex::operator/=(const CComplex& b)
{
    return *this = *this / b;
}
constexpr CComplex& CComplex::operator+=(double x)
{
    return *this = *this + x;
}
constexpr CComplex& CComplex::operator-=(double x)
{
    return *this = *this - x;
}
constexpr CComplex& CComplex::operator*=(double x)
{
    return *this = *this * x;
}
constexpr CComplex& CComplex::operator/=(double x)
{
    return *this = *this / x;
}

// e^re is evaluated once for each part.
inline CComplex Exp(const CComplex& a)
{
    return {std::exp(a.Real()) * std::cos(a.Imag()), std::exp(a.Real()) * std::sin(a.Imag())};
}

// The real part is the logarithm of the squared modulus, not of the modulus: the fractal's
// recurrence is defined through this logarithm.
inline CComplex Log(const CComplex& a)
{
    return {std::log(a.Norm()), a.Arg()};
}

// Zero to any power is one; otherwise e^(exponent * Log(base)).
inline CComplex Pow(const CComplex& base, const CComplex& exponent)
{
    if (base == CComplex()) {
        return {1.0, 0.0};
    }
    return Exp(exponent * Log(base));
}

inline CComplex Sin(const CComplex& a)
{
    const double re = a.Real();
    const double im = a.Imag();
    return {std::sin(re) * (std::exp(im) + std::exp(-im)) / 2.0,
            std::cos(re) * (std::exp(im) - std::exp(-im)) / 2.0};
}

inline CComplex Cos(const CComplex& a)
{
    const double re = a.Real();
    const double im = a.Imag();
    return {std::cos(re) * (std::exp(im) + std::exp(-im)) / 2.0,
            -std::sin(re) * (std::exp(im) - std::exp(-im)) / 2.0};
}
