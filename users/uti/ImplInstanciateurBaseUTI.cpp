#include "users/uti/ImplInstanciateurBaseUTI.h"

#include "users/uti/NetBaseUTI.h"

namespace cy {

TInstanciateurBaseUTI::TInstanciateurBaseUTI(const TypeExtensionsBaseAvecSession& AExtensions, Byte AOption)
    : TInstanciateurBaseAvecSession(AExtensions), FOption(AOption) {}

IPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::GetListeNetFormatterClass() {
  IInterface* LSource = GetGestionChiffrementAsymSecretNetBase().get();
  return IPtr<IListeNetFormatterClass>(Construire<TListeNetFormatterClassBaseUtilisateurs>(LSource));
}

IPtr<IFichierNetBase> TInstanciateurBaseUTI::CreerFichier(TNetBase* ANetBase) {
  return IPtr<IFichierNetBase>(Construire<TNetFichierParametresUtilisateurs>(static_cast<INetBaseFichier*>(ANetBase)));
}

}  // namespace cy
