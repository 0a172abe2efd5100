#include "foundation/base/Liste.h"

namespace cy {

template class TypeListe<Cardinal>;
template class TypeListe<Integer>;
template class TypeListe<String>;

}  // namespace cy
