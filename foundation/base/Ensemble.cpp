#include "foundation/base/Ensemble.h"

namespace cy {

template class TypeEnsemble<Cardinal>;
template class TypeEnsemble<Integer>;
template class TypeEnsemble<String>;

}  // namespace cy
