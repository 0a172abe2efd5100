// Compaction of a base file whose appended commands an older version wrote in
// a form this version cannot replay: an outside converter that accepts the
// file's version rewrites it, after a backup copy of the former content.
// Converters are programs (never libraries), given by absolute path inside one
// root-owned folder, started without a shell with the file on their standard
// input and the converted file on their standard output. None is configured by
// default, so such a file ends with the "cannot open" outcome, untouched.
#pragma once

#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/system/Version.h"

namespace cy {

struct IInformationApplication;
struct IProgression;

CY_RESOURCESTRING(CompactageNetBase, SOuvertureImpossible, u"Ouverture impossible");
CY_RESOURCESTRING(CompactageNetBase, SBaseMalCompactee,
                  u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s pour pouvoir "
                  u"l'ouvrir dans %s.");
CY_RESOURCESTRING(CompactageNetBase, SCompactageEnCours, u"Compactage en cours...");

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:ICompactageNetBase" under the URL namespace.
struct ICompactageNetBase : virtual IInterface {
  CY_INTERFACE(ICompactageNetBase, "{EA69CEC1-7283-5682-BAD6-F7AA1C19D4D1}")
  // True when the file was rewritten. No converter for the version: raises
  // EExceptionAbandonLecture titled "Ouverture impossible"; a failed
  // conversion: EExceptionAbandonLecture with its standard texts. The file is
  // untouched in both cases.
  virtual Boolean Compacter(const String& ANomFichier, IInformationApplication* AInformationApplication, Byte AGenre,
                            const TypeVersion& AVersion, IProgression* AProgression) = 0;
};

// One outside converter. No GUID is given for it by the system: the
// name-based (version 5) GUID of "cy:IConvertisseurBase".
struct IConvertisseurBase : virtual IInterface {
  CY_INTERFACE(IConvertisseurBase, "{A34676D1-8681-5742-BA45-C477516ADFA1}")
  virtual String GetNom() = 0;
  // The converter converts files of this product and version (four numbers).
  virtual Boolean VersionEstGeree(Byte AGenre, Cardinal AV1, Cardinal AV2, Cardinal AV3, Cardinal AV4) = 0;
  // Writes the converted content of ASource into ACible; True on success.
  virtual Boolean Convertir(Integer APays, const String& ASource, const String& ACible) = 0;
};

// A converter program: "<program> VersionEstGeree <genre> <v1> <v2> <v3> <v4>"
// answers by its exit status (0 accepted, anything else refused);
// "<program> Convertir <country>" reads the file on its standard input and
// writes the converted file on its standard output, exit status 0 on success.
class TConvertisseurBaseProgramme : public TObjetInterfacable, public virtual IConvertisseurBase {
  CY_CLASSE(TConvertisseurBaseProgramme, TObjetInterfacable)
  CY_INTERFACES(IConvertisseurBase)
 public:
  explicit TConvertisseurBaseProgramme(const String& AChemin) : FChemin(AChemin) {}
  String GetNom() override { return FChemin; }
  Boolean VersionEstGeree(Byte AGenre, Cardinal AV1, Cardinal AV2, Cardinal AV3, Cardinal AV4) override;
  Boolean Convertir(Integer APays, const String& ASource, const String& ACible) override;

 private:
  String FChemin;
};

// True when AChemin is an absolute path that resolves to a regular executable
// file inside ADossier, and the folder and the file are owned by root and
// writable by no one else (so that no other account can plant a converter).
Boolean ConvertisseurAutorise(const String& ADossier, const String& AChemin);

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
  CY_CLASSE(TCompactageNetBase, TObjetInterfacable)
  CY_INTERFACES(ICompactageNetBase)
 public:
  // ADossierConvertisseurs: the root-owned folder of the converter programs
  // (empty: none). Its programs named "ConvBase*" are candidates in name
  // order, then the program named by the command-line option "DllConvBase",
  // which must lie in that folder.
  explicit TCompactageNetBase(const String& ADossierConvertisseurs = String());
  Boolean Compacter(const String& ANomFichier, IInformationApplication* AInformationApplication, Byte AGenre,
                    const TypeVersion& AVersion, IProgression* AProgression) override;

  // The candidates, in the order they are tried.
  virtual std::vector<IPtr<IConvertisseurBase>> GetCandidats();

  // The backup name of a base file: its name without folder and extension,
  // "_CMD", then nothing, 1, 2, 3... for the first free name, ".bak", in the
  // file's folder.
  static String NomSauvegardeLibre(const String& ANomFichier);

 private:
  Boolean Convertir(IConvertisseurBase* AConvertisseur, const String& ANomFichier, Integer APays,
                    IProgression* AProgression);

  String FDossier;
};

}  // namespace cy
