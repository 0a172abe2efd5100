#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/base/ClasseFinalisable.h"

using namespace cy;

namespace {

std::vector<std::string> gJournal;

// Three static classes with a built-on-first-use state, as the registries have.
template <int N>
class TStatique : public TClasseFinalisable {
 public:
  static inline int* sEtat = nullptr;
  static inline bool sLever = false;
  static inline std::string sNom = "S" + std::to_string(N);

  static int& Etat(TypeGenreClasseFinalisable AGenre = cfFinalisationPrecoce) {
    if (!sEtat) {
      sEtat = new int(N);
      Enregistrer(ClasseFinalisable(), AGenre);
    }
    return *sEtat;
  }
  static void Finaliser() {
    gJournal.push_back(sNom);
    delete sEtat;
    sEtat = nullptr;
    if (sLever) throw std::runtime_error("échec");
  }
  CY_CLASSE_FINALISABLE(TStatique)
};
using TA = TStatique<1>;
using TB = TStatique<2>;
using TC = TStatique<3>;

// Registers itself again from its Finaliser as long as it is asked to.
class TReenregistreur : public TClasseFinalisable {
 public:
  static inline int sAppels = 0;
  static inline bool sReenregistrer = true;
  static void Finaliser() {
    ++sAppels;
    if (sReenregistrer) Enregistrer(ClasseFinalisable(), cfFinalisationPrecoce);
  }
  CY_CLASSE_FINALISABLE(TReenregistreur)
};

class ClasseFinalisableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whatever other tests registered is released first, so that each test
    // sees only its own classes.
    TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
    gJournal.clear();
  }
  void TearDown() override {
    TA::sLever = TB::sLever = TC::sLever = false;
    TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  }
};

TEST_F(ClasseFinalisableTest, DernierEnregistrePremierFinalise) {
  TA::Etat();
  TB::Etat();
  TC::Etat();
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 3u);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S3", "S2", "S1"}));
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 0u);
  EXPECT_EQ(TA::sEtat, nullptr);
}

TEST_F(ClasseFinalisableTest, ExceptionDUnFinaliserIgnoree) {
  TA::Etat();
  TB::Etat();
  TC::Etat();
  TC::sLever = true;
  TB::sLever = true;
  EXPECT_NO_THROW(TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce));
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S3", "S2", "S1"}));
}

TEST_F(ClasseFinalisableTest, ReconstruitEtReenregistreApresFinalisation) {
  EXPECT_EQ(TA::Etat(), 1);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(TA::sEtat, nullptr);
  EXPECT_EQ(TA::Etat(), 1);
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 1u);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S1", "S1"}));
}

TEST_F(ClasseFinalisableTest, CroissanceLimitee) {
  TReenregistreur::sAppels = 0;
  TReenregistreur::sReenregistrer = true;
  TClasseFinalisable::Enregistrer(TReenregistreur::ClasseFinalisable(), cfFinalisationPrecoce);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  // 101 growths: the 101st stops the finalisation, the list keeps one entry.
  EXPECT_EQ(TReenregistreur::sAppels, 101);
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 1u);
  TReenregistreur::sReenregistrer = false;
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(TReenregistreur::sAppels, 102);
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 0u);
}

TEST_F(ClasseFinalisableTest, ChaqueGenreSaListe) {
  TA::Etat(cfFinalisationPrecoce);
  TB::Etat(cfFinalisationTardive);
  TC::Etat(cfFinalisationThread);
  TClasseFinalisable::Enregistrer(TA::ClasseFinalisable(), static_cast<TypeGenreClasseFinalisable>(7));
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 1u);
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationTardive), 1u);
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationThread), 1u);

  TClasseFinalisable::FinaliserTout(cfFinalisationThread);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S3"}));
  TC::Etat(cfFinalisationThread);
  // Early: the early list, then the thread's list; the late list waits.
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S3", "S1", "S3"}));
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationTardive), 1u);
  // Late: early, thread, then late.
  TA::Etat(cfFinalisationPrecoce);
  TC::Etat(cfFinalisationThread);
  gJournal.clear();
  TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S1", "S3", "S2"}));
}

TEST_F(ClasseFinalisableTest, ListeDeThreadParThread) {
  TA::Etat(cfFinalisationThread);
  std::vector<std::string> LVuDansThread;
  std::size_t LNombreDansThread = 99;
  std::thread LThread([&] {
    LNombreDansThread = TClasseFinalisable::NombreEnregistrees(cfFinalisationThread);
    TClasseFinalisable::Enregistrer(TB::ClasseFinalisable(), cfFinalisationThread);
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    LVuDansThread = gJournal;
  });
  LThread.join();
  EXPECT_EQ(LNombreDansThread, 0u);
  EXPECT_EQ(LVuDansThread, (std::vector<std::string>{"S2"}));
  // This thread's registration is untouched by the other thread.
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationThread), 1u);
}

TEST_F(ClasseFinalisableTest, FinDeThreadFinaliseSaListe) {
  std::thread LThread([] { TClasseFinalisable::Enregistrer(TC::ClasseFinalisable(), cfFinalisationThread); });
  LThread.join();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"S3"}));
}

}  // namespace
