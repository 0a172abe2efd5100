// Preprocessor helpers that expand a macro over a list of names (up to 256),
// used by the short declarations of records and other declarative families.
#pragma once

#define CY_PARENS ()
#define CY_EXPAND(...) CY_EXPAND4(CY_EXPAND4(CY_EXPAND4(CY_EXPAND4(__VA_ARGS__))))
#define CY_EXPAND4(...) CY_EXPAND3(CY_EXPAND3(CY_EXPAND3(CY_EXPAND3(__VA_ARGS__))))
#define CY_EXPAND3(...) CY_EXPAND2(CY_EXPAND2(CY_EXPAND2(CY_EXPAND2(__VA_ARGS__))))
#define CY_EXPAND2(...) CY_EXPAND1(CY_EXPAND1(CY_EXPAND1(CY_EXPAND1(__VA_ARGS__))))
#define CY_EXPAND1(...) __VA_ARGS__

// CY_FOR_EACH(M, ctx, a, b, c) expands to M(ctx, a) M(ctx, b) M(ctx, c).
#define CY_FOR_EACH(M, ctx, ...) __VA_OPT__(CY_EXPAND(CY_FOR_EACH_AIDE(M, ctx, __VA_ARGS__)))
#define CY_FOR_EACH_AIDE(M, ctx, a1, ...) M(ctx, a1) __VA_OPT__(CY_FOR_EACH_ENCORE CY_PARENS(M, ctx, __VA_ARGS__))
#define CY_FOR_EACH_ENCORE() CY_FOR_EACH_AIDE
