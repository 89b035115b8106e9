#pragma once
// The lowest eigenpairs of a small dense symmetric-definite pencil, K·φ = λ·M·φ (the vibration problem of
// a beam model: K its stiffness, M its mass). Standard library only, sizes up to a few hundred.
//
// Method: M = L·Lᵀ (Cholesky), the standard symmetric problem C·y = λ·y with C = L⁻¹·K·L⁻ᵀ, C brought to
// tridiagonal form by Householder reflections (accumulated), the tridiagonal's eigenpairs by the implicit
// symmetric QR step with Wilkinson's shift (Givens rotations chasing the bulge), φ = L⁻ᵀ·y. The vectors
// come out M-orthonormal (φᵀ·M·φ = 1). The eigenvalues are accurate to about 1e-15 of the largest |λ|
// (the solver's own error; a stiff spring in K raises the largest).

#include <vector>

struct GeneralizedEigen {
    bool ok = false;                          // false when M is not positive definite (or n, count bad)
    std::vector<double> values;               // ascending, the lowest `count`
    std::vector<std::vector<double>> vectors; // one per value, n entries, M-orthonormal
};

/// The `count` lowest eigenpairs of K·φ = λ·M·φ; K and M are n×n, row by row (K symmetric, M symmetric
/// positive definite; only their lower triangles are read). Fails (ok false, nothing else) when M is
/// not positive definite, n < 1 or count is not within 1 … n.
GeneralizedEigen LowestGeneralizedEigen(const std::vector<double>& K, const std::vector<double>& M, int n,
                                        int count);
