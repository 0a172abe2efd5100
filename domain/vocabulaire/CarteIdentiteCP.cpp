#include "domain/vocabulaire/CarteIdentiteCP.h"

#include "foundation/system/DocumentXml.h"

namespace cy {

void TCarteIdentiteCP::LireXml(const String& ATexte) {
  try {
    TDocumentXml D = TDocumentXml::Creer();
    D.LoadXml(ATexte);
    const TNoeudXml Racine = D.DocumentElement();
    if (!Racine) throw Exception(SErreurLectureCarteIdentite);
    const TNoeudXml Reference = Racine.SelectSingleNode(u"//REFERENCECLIENT");
    FReferenceClient = Reference ? Reference.Text() : String();
  } catch (const EXmlErreur&) {
    throw Exception(SErreurLectureCarteIdentite);
  }
}

Boolean TCarteIdentiteCP::ReferenceClientReelle() const noexcept {
  const String& R = FReferenceClient;
  return !R.empty() && R != u"AUCUNEVALEUR" && R != u"-" && R != u"00001" && R != u"99999";
}

}  // namespace cy
