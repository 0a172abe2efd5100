// The skeleton of a base file (its headers and one element per section, each
// cut into parts with a SHA-256 fingerprint), built without loading the base;
// the cutters that make the parts; the fingerprint message a cache sends of
// its copy and the rebuilding of a full file from a minimal stream of the
// parts that differ and the cached copy.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "dataengine/GestionDefinitionBlocsNetXi.h"
#include "dataengine/NetDatabaseFormatter.h"

namespace cy {

enum TypeGenreElementSquelette : Byte {
  GES_EnteteNetFichier = 0,
  GES_EnteteNetBase = 1,
  GES_ParametresBase = 2,
  GES_NetDonnee = 3,
  GES_Commandes = 4
};
// A set of kinds: bit N for kind N.
using TypeGenresElementSquelette = Byte;
constexpr TypeGenresElementSquelette GenreDansEnsemble(TypeGenreElementSquelette AGenre) {
  return static_cast<Byte>(1u << AGenre);
}
inline constexpr Integer cNombreGenresElementSquelette = 5;

enum TypeModeDecoupage : Byte { MD_Statique = 0, MD_FonctionInfosClient = 1 };

enum TypeStatutFluxElementSquelette : Byte {
  SFES_CompletClient = 0,
  SFES_PartielClient = 1,
  SFES_CompletServeur = 2,
  SFES_FiltrerServeur = 3
};
inline constexpr Integer cNombreStatutsFluxElementSquelette = 4;

// One part of an element.
struct TypeInfosDonneesBrute {
  Integer Ordre = 0;
  Int64 Debut = 0;
  Int64 Taille = 0;
  Cardinal IdentDebut = 0;
  Cardinal IdentFin = 0;
  TBytes Empreinte;
};

// A client fingerprint of one part.
struct TypeEmpreinte {
  TBytes Hash;
  Cardinal IdentDebut = 0;
  Cardinal IdentFin = 0;
};
struct TypeEmpreinteElementSquelette {
  String Nom;
  TypeGenreElementSquelette Genre = GES_NetDonnee;
  std::vector<TypeEmpreinte> Empreintes;
};

struct TypeOffsetDArticle {
  Cardinal Ident = 0;
  Cardinal Offset = 0;  // from the first article
};
// Where the articles of one netdonnee lie in a file.
struct TypeOffsetsDArticle {
  String NomNetDonnees;
  Cardinal NombreArticlesParBloc = 0;
  Int64 PositionPremierArticle = 0;
  Cardinal OffsetApresDernier = 0;
  std::vector<TypeOffsetDArticle> Offsets;  // ascending Ident

  // Searches AIdent linearly from the hint AIndice (see the .cpp).
  Boolean ChercherIdentProche(Cardinal AIdent, Integer& AIndice) const;
};

CY_RESOURCESTRING(SqueletteNetFichier, SElementSqueletteIntrouvable, u"Element de squelette introuvable %s");
CY_RESOURCESTRING(SqueletteNetFichier, SOffsetsIntrouvables, u"OffsetsDArticle introuvable");
CY_RESOURCESTRING(SqueletteNetFichier, SIntegriteFluxReconstitue, u"Problème d'intégrité du flux reconstitué");

// What the standard cutter knows of the written tables: the blocks of
// articles of a netdonnee and the offsets of its articles.
struct IFournisseurOffsetsArticles : virtual IInterface {
  CY_INTERFACE(IFournisseurOffsetsArticles, "{9A650819-C639-5593-985A-78723203A293}")
  virtual TArray<TypeBlocArticles> GetBlocs(const String& ANomNetDonnees) = 0;
  virtual Boolean GetOffsetsDArticle(const String& ANomNetDonnees, TypeOffsetsDArticle& AOffsets) = 0;
};

struct IDecoupeurDonneesBrutes : virtual IInterface {
  CY_INTERFACE(IDecoupeurDonneesBrutes, "{D1423AF5-8F23-4BE3-A396-CF9C674EF442}")
  virtual TypeModeDecoupage GetModeDecoupage(TypeGenreElementSquelette AGenre, const String& ANom) = 0;
  virtual Integer GetTailleEmpreinte() = 0;
  virtual std::vector<TypeInfosDonneesBrute> CalculerInfos(TypeGenreElementSquelette AGenre, const String& ANom,
                                                           Int64 ADebut, const TBytes& AOctets) = 0;
  virtual void MemoriserInfos(TypeGenreElementSquelette AGenre, const String& ANom,
                              const std::vector<TypeInfosDonneesBrute>& AInfos) = 0;
  virtual std::vector<TypeInfosDonneesBrute> GetInfosClient(TypeGenreElementSquelette AGenre, const String& ANom,
                                                            IFormatter* AFormateur,
                                                            const std::vector<TypeEmpreinte>& AEmpreintesClient,
                                                            const TypeInfosDonneesBrute& AInfosStockees) = 0;
};

class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  CY_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
  CY_INTERFACES(IDecoupeurDonneesBrutes)
 public:
  static constexpr Integer cTaillePartStandard = 32768;
  explicit TDecoupeurDonneesBrutesStandard(Integer ATaillePart = cTaillePartStandard,
                                           IFournisseurOffsetsArticles* AFournisseur = nullptr);

  TypeModeDecoupage GetModeDecoupage(TypeGenreElementSquelette AGenre, const String& ANom) override;
  Integer GetTailleEmpreinte() override { return 32; }
  std::vector<TypeInfosDonneesBrute> CalculerInfos(TypeGenreElementSquelette AGenre, const String& ANom, Int64 ADebut,
                                                   const TBytes& AOctets) override;
  void MemoriserInfos(TypeGenreElementSquelette AGenre, const String& ANom,
                      const std::vector<TypeInfosDonneesBrute>& AInfos) override;
  std::vector<TypeInfosDonneesBrute> GetInfosClient(TypeGenreElementSquelette AGenre, const String& ANom,
                                                    IFormatter* AFormateur,
                                                    const std::vector<TypeEmpreinte>& AEmpreintesClient,
                                                    const TypeInfosDonneesBrute& AInfosStockees) override;
  // The fingerprint of a part: cached, or hashed from the formatter's stream and cached.
  TBytes GetEmpreintePart(TypeGenreElementSquelette AGenre, const String& ANom, IFormatter* AFormateur,
                          const TypeInfosDonneesBrute& APart);
  std::size_t GetNombreEmpreintesEnCache() const noexcept { return FCache.size(); }

 private:
  using TCle = std::tuple<Byte, String, Cardinal, Cardinal>;
  Integer FTaillePart;
  IPtr<IFournisseurOffsetsArticles> FFournisseurOffsets;
  std::map<TCle, TypeInfosDonneesBrute> FCache;
};

// One element of a skeleton: a section (or the headers) of the file.
class TElementSquelette {
 public:
  // With a cutter, reads the element's bytes from the stream (position kept) and cuts them.
  TElementSquelette(const String& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille,
                    TStream* AFlux, IDecoupeurDonneesBrutes* ADecoupeur);
  // The parts: stored ones, or those aligned on the client's fingerprints.
  std::vector<TypeInfosDonneesBrute> GetInfosDonneesBrute(IFormatter* AFormateur,
                                                          const std::vector<TypeEmpreinte>* AEmpreintesClient);

  Int64 FDebut;
  Int64 FTaille;
  String FNom;
  TypeGenreElementSquelette FGenre;
  std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
  TypeModeDecoupage FModeDecoupage = MD_Statique;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
};

class TSqueletteNetFichier {
 public:
  TSqueletteNetFichier();
  ~TSqueletteNetFichier();
  void AjouterElement(std::unique_ptr<TElementSquelette> AElement) { FElementsSquelette.push_back(std::move(AElement)); }
  TElementSquelette* GetElement(Integer AIndex) const { return FElementsSquelette.at(static_cast<std::size_t>(AIndex)).get(); }
  Integer GetNombreElements(TypeGenresElementSquelette AGenres = 0) const;
  // The element at AIndexServeur when it has that name, else the first of that name.
  TElementSquelette* GetElementDeNom(const String& ANom, Integer AIndexServeur) const;

  TypeEnteteNetFichier FEnteteNetFichier;
  Boolean FGestionEnteteNetBase = false;
  TypeProduitBrenva FProduitEcrivain = PBV_NONASSIGNE;
  TypeGenreApplicationBrenva FTypeLogicielEcrivain = GAI_Indefini;
  TypePaysDistribution FPaysDistribution = FRANCE;
  TypeVersion FVersionBase;
  TypeEnteteNetBase FEnteteNetBase;
  IPtr<IGestionSecretChiffrementSymetrique> FGestionSecretChiffrement;
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
  Integer FTailleEmpreinte = 0;
};

// Fills a skeleton while the base-file formatter walks a file.
class TConstructeurSquelette {
 public:
  TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur);

  void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, Boolean AGestionEnteteNetBase,
                          const TypeEnteteNetBase& AEnteteNetBase, IGestionSecretChiffrementSymetrique* AGestionSecret,
                          TypeProduitBrenva AProduitEcrivain, TypeGenreApplicationBrenva ATypeLogicielEcrivain,
                          TypePaysDistribution APaysDistribution, const TypeVersion& AVersionBase);
  void GererParametresBase(IFormatter* AFormateur, Int64 ADebut, Int64 ATailleEntete, Int64 ATaille);
  void GererNetDonnee(IFormatter* AFormateur, const String& ANomDonnee, Int64 APositionEntete, Int64 ATailleEntete,
                      Int64 ATailleNetDonnee);
  void GererCommande(IFormatter* AFormateur, Int64 APosition, Int64 ATailleEntete, Int64 ATailleCommande);

  Int64 FPositionSignature = 0;

 private:
  TSqueletteNetFichier* FSquelette;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  TElementSquelette* FElementCommandes = nullptr;
};

class TUtilitairesSqueletteNetFichier {
 public:
  // The fingerprints of the parameters and netdonnee elements.
  static TBytes SerialiserEmpreintes(TSqueletteNetFichier* ASquelette);
  // The fingerprint message read back (the sender's side).
  static std::vector<TypeEmpreinteElementSquelette> DeserialiserEmpreintes(const TBytes& AMessage);
  // The full stream from the sender's minimal stream and the cached copy
  // (read through AFormatterCacheClient, whose skeleton is ASqueletteClient).
  static TBytes ReconstituerFluxComplet(const TBytes& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
                                        TSqueletteNetFichier* ASqueletteClient);
};

}  // namespace cy
