// The compilation unit that owns the tests' precompiled header.
