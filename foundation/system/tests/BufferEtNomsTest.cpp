#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>

#include "foundation/base/Chaine.h"
#include "foundation/system/I_ModificateurNomFichier.h"
#include "foundation/system/UtilitaireDuplication.h"
#include "foundation/system/VCLBufferDynamique.h"

using namespace cy;

namespace {
TBytes Suite(std::size_t N, Byte ADebut = 0) {
  TBytes B(N);
  for (std::size_t I = 0; I < N; ++I) B[I] = static_cast<Byte>(ADebut + I);
  return B;
}
}  // namespace

TEST(BufferDynamique, PutGet) {
  TBufferDynamique* B = new TBufferDynamique(0);
  EXPECT_TRUE(B->EstVide());
  const Byte A[] = {1, 2, 3}, C[] = {4, 5};
  B->Put(A, 3);
  B->Put(C, 2);
  B->Put(C, 0);
  Byte R[5] = {};
  EXPECT_FALSE(B->Get(R, 6));
  EXPECT_EQ(B->Taille(), 5u);
  EXPECT_TRUE(B->Get(R, 4));
  EXPECT_EQ(R[3], 4);
  EXPECT_EQ(B->Taille(), 1u);
  EXPECT_FALSE(B->EstVide());
  // Save point: roll back, then commit.
  B->Sauver();
  EXPECT_TRUE(B->Get(R, 1));
  EXPECT_TRUE(B->EstVide());
  B->Restaurer();
  EXPECT_EQ(B->Taille(), 1u);
  B->Sauver();
  EXPECT_TRUE(B->Get(R, 1));
  EXPECT_EQ(R[0], 5);
  B->ReInitSauvegarde();
  EXPECT_TRUE(B->EstVide());
  B->Put(A, 3);
  EXPECT_EQ(B->Taille(), 3u);
  B->Clear();
  EXPECT_TRUE(B->EstVide());
  B->AddRef();
  EXPECT_FALSE(B->ReleaseRef());
  EXPECT_TRUE(B->ReleaseRef());  // freed here
}

TEST(BufferDynamique, EcrireSocketParMorceaux) {
  struct Cas { std::size_t Total; long Accepte; TArray<std::size_t> Morceaux; std::size_t Reste; } LCas[] = {
      {2500, -1, {1024, 1024, 452}, 0},
      {2500, 100, {1024}, 2400},
      {2500, 0, {1024}, 2500},
  };
  for (const auto& C : LCas) {
    TBufferDynamique B;
    const TBytes LDonnees = Suite(C.Total);
    B.Put(LDonnees.data(), 1000);
    B.Put(LDonnees.data() + 1000, static_cast<Cardinal>(C.Total - 1000));
    TArray<std::size_t> LMorceaux;
    TBytes LEnvoye;
    B.DefinirEnvoi([&](int, const void* P, std::size_t N) -> long {
      LMorceaux.push_back(N);
      const long A = C.Accepte < 0 ? static_cast<long>(N) : C.Accepte;
      LEnvoye.insert(LEnvoye.end(), static_cast<const Byte*>(P), static_cast<const Byte*>(P) + A);
      return A;
    });
    EXPECT_TRUE(B.EcrireSocket(0));
    EXPECT_EQ(LMorceaux, C.Morceaux);
    EXPECT_EQ(B.Taille(), C.Reste);
    // What is left is exactly the unsent tail, in order.
    TBytes LReste(C.Reste);
    ASSERT_TRUE(B.Get(LReste.data(), static_cast<Cardinal>(C.Reste)));
    LEnvoye.insert(LEnvoye.end(), LReste.begin(), LReste.end());
    EXPECT_EQ(LEnvoye, LDonnees);
  }
}

TEST(BufferDynamique, SocketsReelles) {
  int S[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, S), 0);
  TBufferDynamique Envoi, Reception;
  EXPECT_FALSE(Reception.LireSocket(S[1]));  // nothing waiting
  const TBytes LDonnees = Suite(3000, 7);
  Envoi.Put(LDonnees.data(), 3000);
  Envoi.EcrireSocket(S[0]);
  EXPECT_TRUE(Envoi.EstVide());
  while (Reception.Taille() < 3000 && Reception.LireSocket(S[1])) {
  }
  TBytes R(3000);
  ASSERT_TRUE(Reception.Get(R.data(), 3000));
  EXPECT_EQ(R, LDonnees);
  ::close(S[0]);
  ::close(S[1]);
}

TEST(NomCopie, Candidats) {
  TNomCopie N(u"Cours", u"", u"", 100, 10, false, true);
  EXPECT_EQ(N.ProchainNomDestination(), u"Cours");
  EXPECT_EQ(N.FEssai, 0);
  EXPECT_EQ(N.ProchainNomDestination(), u"Cours - Copie");
  EXPECT_EQ(N.ProchainNomDestination(), u"Cours - Copie (2)");
  EXPECT_EQ(N.ProchainNomDestination(), u"Cours - Copie (3)");
  TNomCopie S(u"Cours", u"", u"", 100, 2, true, false);
  EXPECT_EQ(S.ProchainNomDestination(), u"Cours (1)");
  EXPECT_FALSE(S.NombreMaximalEssaiAtteint());
  EXPECT_EQ(S.ProchainNomDestination(), u"Cours (2)");
  EXPECT_TRUE(S.NombreMaximalEssaiAtteint());
  TNomCopie L(u"Emploi du temps", u"", u"", 14, 10, false, false);
  EXPECT_EQ(L.ProchainNomDestination(), u"Emploi - Copie");
  EXPECT_EQ(L.ProchainNomDestination().size(), 14u);
  TNomCopie C(u"Cours", u"", u"", 11, 10, false, false);
  EXPECT_EQ(C.ProchainNomDestination(), u"");
  TNomCopie V(u"", u"", u"", 100, 10, false, false);
  EXPECT_EQ(V.ProchainNomDestination(), u"");
}

TEST(ModificateurNomFichier, Remplacement) {
  IPtr<IModificateurNomFichier> M(Construire<TModificateurNomFichierStd>(u"old", u"new"));
  EXPECT_EQ(M->ModifierNomFichier(u"OLD_report.old"), u"new_report.old");
  EXPECT_EQ(M->ModifierNomFichier(u"/a.old/rapport"), u"/a.new/rapport");  // no extension: the whole name
  EXPECT_EQ(M->ModifierNomFichier(u"dossier/OlD"), u"dossier/new");
  IPtr<IModificateurNomFichier> Vide(Construire<TModificateurNomFichierStd>(u"old", u""));
  EXPECT_EQ(Vide->ModifierNomFichier(u"old.txt"), u"old.txt");
}
