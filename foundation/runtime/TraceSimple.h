// Simple traces: named, level-filtered traces appended line by line to one
// text file, reachable by name through a process-wide list; and the small
// tracer base that writes paragraphs, strings and attributes to a stream.
#pragma once

#include <functional>
#include <initializer_list>

#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/Stream.h"

namespace cy {

class TTraceSimple : public TObject {
  CY_CLASSE(TTraceSimple, TObject)
 public:
  TTraceSimple() : TTraceSimple(String(), String(), false, 0, false) {}
  TTraceSimple(const String& aNomTrace, const String& aNomFichier, bool aTraceDatee, Integer aNbNiveaux,
               bool aTracesDeControle);
  ~TTraceSimple() override;

  virtual String GetNomFichier() { return FNomFichierTrace; }
  virtual void SurChangementActivation(Integer AAncienNiveau, Integer ANouveauNiveau);

  void Activer(Integer aNiveau);
  void Desactiver();
  void Tracer(const String& aTrace, Integer aNiveau = 1);
  void FormatterEtTracer(const String& aFormatTrace, std::initializer_list<TVarRec> aArgs, Integer aNiveau = 1);
  void TracerSi(const String& aTrace, bool aCond, Integer aNiveau = 1);
  void Indenter() { FNiveauIndentation += 2; }
  void Desindenter() {
    if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
  }
  void Effacer();

  const String& NomTrace() const { return FNomTrace; }
  Integer NiveauActivation() const { return FNiveauActivation; }
  Integer NbNiveaux() const { return FNbNiveaux; }

  // By name: the first registered trace of that exact name; nothing happens
  // when none has it.
  static TTraceSimple* Chercher(const String& aNomTrace);
  static void Activer(const String& aNomTrace, Integer aNiveau);
  static void Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau = 1);
  static void FormatterEtTracer(const String& aNomTrace, const String& aFormatTrace,
                                std::initializer_list<TVarRec> aArgs, Integer aNiveau = 1);
  // Frees every trace still listed (the module's end).
  static void LibererTout();

 private:
  void EcrireLigne(const String& aTrace);

  String FNomTrace;
  String FNomFichierTrace;
  Integer FNbNiveaux;
  Integer FNiveauActivation = 0;
  Integer FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

class TCustomTraceur : public TObject {
  CY_CLASSE(TCustomTraceur, TObject)
 public:
  TCustomTraceur() = default;
  ~TCustomTraceur() override;

  virtual String TracerDebutParagraphe(Integer ATypeParagraphe, const String& ANomParagraphe);
  virtual String TracerChaine(const String& AChaine);
  virtual String TracerChaine(const String& AChaine, std::initializer_list<TVarRec> Args);
  virtual String TracerFinParagraphe(Integer ATypeParagraphe);
  virtual String TracerAttribut(const String& ANomAttribut, const String& AValeur);

  void SetIndentation(Integer AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  void SetTailleIndent(Integer AValeur) { FTailleIndent = AValeur < 1 ? 1 : (AValeur > 8 ? 8 : AValeur); }
  // The stream is owned from now on.
  void SetStream(TStream* AStream);

  bool FActif = true;
  Integer FIndentation = 0;
  Integer FTailleIndent = 2;
  Integer FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  std::function<void(TCustomTraceur*, const String&)> FOnTraceChangeEvent;

 private:
  TStream* FStream = nullptr;
};

CY_RESOURCESTRING(TraceSimple, STraceSimpleDesactivee, u"Trace désactivée.");
CY_RESOURCESTRING(TraceSimple, STraceSimpleActivee, u"Trace activée (%d).");

}  // namespace cy
