#include "generalizedeigen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Dense n×n, row by row.
struct Square {
    int n = 0;
    std::vector<double> a;
    explicit Square(int size) : n(size), a(std::size_t(size) * size, 0.0) {}
    double& operator()(int i, int j) { return a[std::size_t(i) * n + j]; }
    double operator()(int i, int j) const { return a[std::size_t(i) * n + j]; }
};

// M = L·Lᵀ in the lower triangle of L; false when a pivot is not positive.
bool cholesky(const std::vector<double>& M, int n, Square& L)
{
    for (int j = 0; j < n; ++j) {
        double d = M[std::size_t(j) * n + j];
        for (int k = 0; k < j; ++k)
            d -= L(j, k) * L(j, k);
        if (!(d > 0))
            return false;
        const double ljj = std::sqrt(d);
        L(j, j) = ljj;
        for (int i = j + 1; i < n; ++i) {
            double s = M[std::size_t(i) * n + j];
            for (int k = 0; k < j; ++k)
                s -= L(i, k) * L(j, k);
            L(i, j) = s / ljj;
        }
    }
    return true;
}

// b ← L⁻¹·b for all of b's columns at once, row by row.
void forwardRows(const Square& L, Square& b)
{
    const int n = L.n;
    for (int i = 0; i < n; ++i) {
        double* bi = &b.a[std::size_t(i) * n];
        for (int k = 0; k < i; ++k) {
            const double l = L(i, k);
            const double* bk = &b.a[std::size_t(k) * n];
            for (int c = 0; c < n; ++c)
                bi[c] -= l * bk[c];
        }
        const double inv = 1 / L(i, i);
        for (int c = 0; c < n; ++c)
            bi[c] *= inv;
    }
}

// C = L⁻¹·K·L⁻ᵀ: X = L⁻¹·K, then C = L⁻¹·Xᵀ (C is symmetric), its two triangles averaged.
Square reduce(const std::vector<double>& K, int n, const Square& L)
{
    Square x(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            x(i, j) = x(j, i) = K[std::size_t(i) * n + j];
    forwardRows(L, x);
    Square t(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            t(i, j) = x(j, i);
    forwardRows(L, t);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            t(i, j) = t(j, i) = 0.5 * (t(i, j) + t(j, i));
    return t;
}

// One Householder reflection H = I − β·v·vᵀ (v zero up to its first index).
struct Reflector {
    int first = 0;
    double beta = 0;
    std::vector<double> v;
};

// C ← Hk…H0·C·H0…Hk tridiagonal; the reflections returned in the order applied.
std::vector<Reflector> householder(Square& C)
{
    const int n = C.n;
    std::vector<Reflector> out;
    std::vector<double> v(n), p(n);
    for (int k = 0; k + 2 < n; ++k) {
        double norm = 0;
        for (int i = k + 1; i < n; ++i)
            norm += C(i, k) * C(i, k);
        norm = std::sqrt(norm);
        if (norm == 0)
            continue;
        const double alpha = C(k + 1, k) > 0 ? -norm : norm;
        std::fill(v.begin(), v.end(), 0.0);
        for (int i = k + 1; i < n; ++i)
            v[i] = C(i, k);
        v[k + 1] -= alpha;
        double vv = 0;
        for (int i = k + 1; i < n; ++i)
            vv += v[i] * v[i];
        if (vv == 0)
            continue;
        const double beta = 2 / vv;
        // H·C·H = C − v·wᵀ − w·vᵀ with p = β·C·v, w = p − (β/2)·(pᵀv)·v.
        for (int i = k; i < n; ++i) {
            double s = 0;
            for (int j = k + 1; j < n; ++j)
                s += C(i, j) * v[j];
            p[i] = beta * s;
        }
        double pv = 0;
        for (int i = k + 1; i < n; ++i)
            pv += p[i] * v[i];
        const double half = 0.5 * beta * pv;
        for (int i = k + 1; i < n; ++i)
            p[i] -= half * v[i];
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                C(i, j) -= v[i] * p[j] + p[i] * v[j];
        out.push_back({k + 1, beta, v});
    }
    return out;
}

// The eigenvalues of the symmetric tridiagonal (diagonal d, off-diagonal e) by the implicit QR step with
// Wilkinson's shift, Givens rotations chasing the bulge; the band held as d, e and the bulge.
bool tridiagonalEigenvalues(std::vector<double> d, std::vector<double> e, std::vector<double>& values)
{
    const int n = int(d.size());
    constexpr double eps = std::numeric_limits<double>::epsilon();
    int q = n - 1;
    for (int iterations = 0; q > 0; ++iterations) {
        if (iterations > 60 * n)
            return false;
        for (int i = 0; i < q; ++i)
            if (std::abs(e[i]) <= eps * (std::abs(d[i]) + std::abs(d[i + 1])))
                e[i] = 0;
        while (q > 0 && e[q - 1] == 0)
            --q;
        if (q == 0)
            break;
        int p = q - 1;
        while (p > 0 && e[p - 1] != 0)
            --p;
        const double delta = 0.5 * (d[q - 1] - d[q]);
        const double eq = e[q - 1];
        const double mu = d[q] - eq * eq / (delta + std::copysign(std::hypot(delta, eq), delta));
        double x = d[p] - mu, z = e[p];
        for (int k = p; k < q; ++k) {
            const double r = std::hypot(x, z);
            const double c = r == 0 ? 1 : x / r, s = r == 0 ? 0 : z / r;
            if (k > p)
                e[k - 1] = r;
            // The 2×2 block of rows and columns k, k + 1 turned: R·[dk ek; ek dk+1]·Rᵀ.
            const double dk = d[k], dk1 = d[k + 1], ek = e[k];
            d[k] = c * c * dk + 2 * c * s * ek + s * s * dk1;
            d[k + 1] = s * s * dk - 2 * c * s * ek + c * c * dk1;
            e[k] = c * s * (dk1 - dk) + (c * c - s * s) * ek;
            if (k + 1 < q) {
                // The next off-diagonal entry turned, and the bulge it throws below it.
                x = e[k];
                z = s * e[k + 1];
                e[k + 1] *= c;
            }
        }
    }
    values = std::move(d);
    return true;
}

// An eigenvector of the tridiagonal (d, e) for the eigenvalue lambda by inverse iteration (Gaussian
// elimination with partial pivoting on T − λ·I, a vanishing pivot replaced by a tiny one), kept
// orthogonal to `earlier` (those of a repeated value would otherwise come out again).
std::vector<double> tridiagonalVector(const std::vector<double>& d, const std::vector<double>& e,
                                      double lambda, const std::vector<std::vector<double>>& earlier)
{
    const int n = int(d.size());
    double scale = 0;
    for (int i = 0; i < n; ++i)
        scale = std::max(scale, std::abs(d[i]) + (i > 0 ? std::abs(e[i - 1]) : 0)
                                    + (i + 1 < n ? std::abs(e[i]) : 0));
    const double tiny = std::max(scale, 1e-300) * std::numeric_limits<double>::epsilon();
    // Factor once: rows of U hold up to two entries right of the diagonal.
    std::vector<double> u0(n), u1(n, 0.0), u2(n, 0.0), l(n, 0.0);
    std::vector<char> swapped(n, 0);
    for (int i = 0; i < n; ++i)
        u0[i] = d[i] - lambda;
    for (int i = 0; i + 1 < n; ++i)
        u1[i] = e[i];
    std::vector<double> sub(e.begin(), e.end()); // the entry below each pivot
    for (int i = 0; i + 1 < n; ++i) {
        if (std::abs(u0[i]) >= std::abs(sub[i])) {
            if (u0[i] == 0)
                u0[i] = tiny;
            l[i] = sub[i] / u0[i];
            u0[i + 1] -= l[i] * u1[i];
            if (i + 2 < n)
                u1[i + 1] -= l[i] * u2[i];
        } else {
            // Rows i and i + 1 swapped: the lower row (sub, d, e) becomes the pivot row.
            swapped[i] = 1;
            l[i] = u0[i] / sub[i];
            const double r0 = sub[i], r1 = u0[i + 1], r2 = i + 2 < n ? u1[i + 1] : 0;
            const double o1 = u1[i], o2 = u2[i];
            u0[i] = r0;
            u1[i] = r1;
            u2[i] = r2;
            u0[i + 1] = o1 - l[i] * r1;
            if (i + 2 < n)
                u1[i + 1] = o2 - l[i] * r2;
        }
    }
    if (u0[n - 1] == 0)
        u0[n - 1] = tiny;
    std::vector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = 1 + 0.01 * std::sin(1.0 + i);
    for (int iteration = 0; iteration < 3; ++iteration) {
        for (int i = 0; i + 1 < n; ++i) {
            if (swapped[i])
                std::swap(y[i], y[i + 1]);
            y[i + 1] -= l[i] * y[i];
        }
        for (int i = n - 1; i >= 0; --i) {
            double s = y[i];
            if (i + 1 < n)
                s -= u1[i] * y[i + 1];
            if (i + 2 < n)
                s -= u2[i] * y[i + 2];
            y[i] = s / u0[i];
        }
        for (const std::vector<double>& w : earlier) {
            double dot = 0;
            for (int i = 0; i < n; ++i)
                dot += w[i] * y[i];
            for (int i = 0; i < n; ++i)
                y[i] -= dot * w[i];
        }
        double norm = 0;
        for (double v : y)
            norm += v * v;
        norm = std::sqrt(norm);
        for (double& v : y)
            v /= norm;
    }
    return y;
}

} // namespace

GeneralizedEigen LowestGeneralizedEigen(const std::vector<double>& K, const std::vector<double>& M, int n,
                                        int count)
{
    GeneralizedEigen out;
    if (n < 1 || count < 1 || count > n || K.size() != std::size_t(n) * n || M.size() != K.size())
        return out;
    Square L(n);
    if (!cholesky(M, n, L))
        return out;
    Square C = reduce(K, n, L);
    const std::vector<Reflector> reflectors = householder(C);
    std::vector<double> d(n), e(std::max(0, n - 1));
    for (int i = 0; i < n; ++i)
        d[i] = C(i, i);
    for (int i = 0; i + 1 < n; ++i)
        e[i] = C(i + 1, i);
    std::vector<double> values;
    if (!tridiagonalEigenvalues(d, e, values))
        return out;
    std::sort(values.begin(), values.end());
    std::vector<std::vector<double>> tri;
    for (int m = 0; m < count; ++m) {
        std::vector<double> y = tridiagonalVector(d, e, values[m], tri);
        tri.push_back(y);
        // Back to C's eigenvector (the reflections in reverse order), then φ = L⁻ᵀ·y.
        for (auto h = reflectors.rbegin(); h != reflectors.rend(); ++h) {
            double s = 0;
            for (int i = h->first; i < n; ++i)
                s += h->v[i] * y[i];
            s *= h->beta;
            for (int i = h->first; i < n; ++i)
                y[i] -= s * h->v[i];
        }
        std::vector<double> phi(n);
        for (int i = n - 1; i >= 0; --i) {
            double s = y[i];
            for (int k = i + 1; k < n; ++k)
                s -= L(k, i) * phi[k];
            phi[i] = s / L(i, i);
        }
        out.values.push_back(values[m]);
        out.vectors.push_back(std::move(phi));
    }
    out.ok = true;
    return out;
}
