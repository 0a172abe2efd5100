// Precompiled header of the libraries' own sources: the standard headers most
// of them include. Only system headers, so that editing a header of ours does
// not rebuild it, and a source still says what it uses of ours (the header
// check compiles each of our headers without it).
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
