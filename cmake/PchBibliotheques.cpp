// The compilation unit that owns the libraries' precompiled header.
