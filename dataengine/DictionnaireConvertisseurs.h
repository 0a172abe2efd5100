// The converters that the stored layouts of an older base register while the
// base is read: named converter objects, converters run once the whole base
// is read, converters run after given tables are read, and translators of old
// 32-bit values into new ones. The NetBase creates one for a reading.
#pragma once

#include <map>
#include <vector>

#include "foundation/base/Classe.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"

namespace cy {

struct IErreur;

CY_RESOURCESTRING(DictionnaireConvertisseurs, SErreursConvertisseurs, u"Erreurs");

// Run once the whole base is read.
struct IConvertisseurPostLecture : virtual IInterface {
  CY_INTERFACE(IConvertisseurPostLecture, "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}")
  virtual void TraiterPostLecture(IPtr<IErreur>& AErreur) = 0;
};

// Run once a table of one of its classes is read.
struct IConvertisseurPostTable : virtual IInterface {
  CY_INTERFACE(IConvertisseurPostTable, "{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}")
  virtual void TraiterPostTable(IPtr<IErreur>& AErreur, TClass AXiClass) = 0;
};

struct ITranslateurCardinal : virtual IInterface {
  CY_INTERFACE(ITranslateurCardinal, "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}")
  // An old value already translated raises "Doublons non autorisés".
  virtual void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) = 0;
  // 0 for 0 and for a value without translation.
  virtual Cardinal Translater(Cardinal AAncienneValeur) = 0;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
  CY_CLASSE(TTranslateurCardinal, TObjetInterfacable)
  CY_INTERFACES(ITranslateurCardinal)
 public:
  explicit TTranslateurCardinal(bool ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) {}
  void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) override;
  Cardinal Translater(Cardinal AAncienneValeur) override;

 private:
  std::map<Cardinal, Cardinal> FTranslations;
};

class TDictionnaireConvertisseurs : public TObject {
  CY_CLASSE(TDictionnaireConvertisseurs, TObject)
 public:
  TDictionnaireConvertisseurs() = default;
  ~TDictionnaireConvertisseurs() override;
  TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
  TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;

  // The dictionary owns the object from then on. A name already taken keeps
  // its first object; the later one is freed (once nothing references it).
  // An object answering IConvertisseurPostLecture has its name listed, also
  // when the name was taken.
  void AjouterConvertisseur(const String& ANom, TObject* AConvertisseur);
  // The same; an object answering IConvertisseurPostTable runs after each of
  // the given table classes, in registration order.
  void AjouterConvertisseurPostTable(const String& ANom, TObject* AConvertisseur,
                                     const std::vector<TClass>& AExecuterApres);
  void AjouterTranslateurCardinal(const String& ANom);
  // Nothing when the name has no translator.
  void AjouterTranslation(const String& ANom, Cardinal AAncienneValeur, Cardinal ANouvelleValeur);
  // 0 when the name has no translator.
  Cardinal Translater(const String& ANom, Cardinal AAncienneValeur) const;
  // Nil when none.
  TObject* Get(const String& ANom) const;

  // Each listed converter in order; an exception becomes an error with its
  // message; the errors gathered under a line of 39 "-" and
  // "CONVERTISSEURS TraiterPostLecture".
  void TraiterPostLecture(IPtr<IErreur>& AErreur);
  // The converters of the class in order, gathered under "Erreurs";
  // exceptions pass.
  void TraiterPostTable(IPtr<IErreur>& AErreur, TClass AXiClass);

 private:
  // Registers the object unless the name is taken; False when it was not kept.
  Boolean Enregistrer(const String& ANom, TObject* AConvertisseur);

  // An owned object; an interfaced one is also held by a counted reference,
  // so that its interfaces may be asked for without freeing it.
  struct TObjetTenu {
    TObject* Objet = nullptr;
    IPtr<IInterface> Reference;
    void Liberer();
  };
  std::map<String, TObjetTenu> FDictionnaire;
  std::vector<TObjetTenu> FRefuses;  // objects given under a taken name, freed with the dictionary
  std::vector<String> FListeConvertisseursPostLecture;
  std::map<TClass, std::vector<IPtr<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

}  // namespace cy
