#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "foundation/base/Exception.h"
#include "net/SequenceurOperationsOverlapped.h"

using namespace cy;

namespace test_SequenceurOperationsOverlapped {

// The record of what reached the handlers.
struct TJournal {
  std::vector<std::string> Lignes;
  int Liberes = 0;
  void Ecrire(const std::string& S) { Lignes.push_back(S); }
};

// A packet that writes its completion and runs an optional follow-up.
class TParamTest : public TParamOperationOverlapped {
 public:
  TParamTest(TJournal& AJournal, std::string ANom, std::function<void()> ASuite = {})
      : FJournal(AJournal), FNom(std::move(ANom)), FSuite(std::move(ASuite)) {}
  ~TParamTest() override { ++FJournal.Liberes; }
  void Traiter(Cardinal ACode, Cardinal ANbOctets) override {
    FJournal.Ecrire(FNom + " " + std::to_string(ACode) + " " + std::to_string(ANbOctets));
    if (FSuite) FSuite();
  }

 private:
  TJournal& FJournal;
  std::string FNom;
  std::function<void()> FSuite;
};

class TSequenceurTest : public TSequenceurOperationsOverlapped {
 public:
  explicit TSequenceurTest(TJournal& AJournal) : FJournal(AJournal) {}

 protected:
  void TraiterOverlappedInconnu(TypeOverlapped* APtr, Cardinal ACode, Cardinal ANbOctets) override {
    FJournal.Ecrire("inconnu " + std::to_string(ACode) + " " + std::to_string(ANbOctets));
  }

 private:
  TJournal& FJournal;
};

TParamTest* Enregistrer(TSequenceurOperationsOverlapped& S, TParamTest* P, HRESULT ACodeDebut,
                        Cardinal ANbOctets = 0) {
  S.AjouterParamOperation(P);
  P->SetCodeDebut(ACodeDebut);
  P->SetNbOctetsDebut(ANbOctets);
  return P;
}

}  // namespace test_SequenceurOperationsOverlapped

using namespace test_SequenceurOperationsOverlapped;

TEST(SequenceurOperationsOverlapped, BoucleVideRevientAussitot) {
  TJournal J;
  TSequenceurTest S(J);
  S.SetParamCommandes(new TParamTest(J, "commandes"));
  S.SignalerCommandes();  // queued, but nothing is registered
  S.Boucler();
  EXPECT_TRUE(J.Lignes.empty());
  S.DetruireParamCommandes();
  EXPECT_EQ(J.Liberes, 1);
  EXPECT_EQ(S.ParamCommandes(), nullptr);
}

TEST(SequenceurOperationsOverlapped, OperationServieDepuisSonCodeDeDepart) {
  // Started with code 0 (or a failure) and nothing queued by the system: the
  // loop serves it from its own start code and byte count, then frees it.
  TJournal J;
  TSequenceurTest S(J);
  Enregistrer(S, new TParamTest(J, "immediate"), 0, 42);
  Enregistrer(S, new TParamTest(J, "echouee"), 64, 0);
  S.Boucler();
  ASSERT_EQ(J.Lignes.size(), 2u);
  EXPECT_TRUE((J.Lignes[0] == "immediate 0 42" && J.Lignes[1] == "echouee 64 0") ||
              (J.Lignes[1] == "immediate 0 42" && J.Lignes[0] == "echouee 64 0"));
  EXPECT_EQ(J.Liberes, 2);
  EXPECT_EQ(S.NombreOperations(), 0);
}

TEST(SequenceurOperationsOverlapped, CommandesDUnAutreThreadSansLimiteDAttente) {
  // With no maximum wait the loop never times out on its own: a command
  // posted from another thread still runs, and registers and completes a new
  // operation; the loop ends when the last one is gone.
  TJournal J;
  TSequenceurTest S(J);
  TParamTest* LEnAttente = nullptr;
  S.SetParamCommandes(new TParamTest(J, "commandes", [&] {
    auto* P = Enregistrer(S, new TParamTest(J, "nouvelle"), static_cast<HRESULT>(ERROR_IO_PENDING));
    S.PosterCompletion(P->PtrOverlapped(), 0, 7);
    S.SignalerParamOperation(LEnAttente);
  }));
  LEnAttente = Enregistrer(S, new TParamTest(J, "attente"), static_cast<HRESULT>(ERROR_IO_PENDING));
  std::thread LAutre([&S] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    S.SignalerCommandes();
  });
  S.Boucler();
  LAutre.join();
  EXPECT_EQ(J.Lignes, (std::vector<std::string>{"commandes 0 0", "nouvelle 0 7", "attente 0 0"}));
  EXPECT_EQ(J.Liberes, 2);  // the command packet stays
  S.DetruireParamCommandes();
}

TEST(SequenceurOperationsOverlapped, CompletionInconnueEtOperationAnnulee) {
  TJournal J;
  TSequenceurTest S(J);
  TypeOverlapped LEtranger;
  auto* LAnnulee = Enregistrer(S, new TParamTest(J, "annulee"), static_cast<HRESULT>(ERROR_IO_PENDING));
  auto* LDerniere = Enregistrer(S, new TParamTest(J, "derniere"), static_cast<HRESULT>(ERROR_IO_PENDING));
  S.PosterCompletion(&LEtranger, 5, 9);  // never registered: reported, the loop goes on
  LAnnulee->SetOperationAnnulee(true);
  S.PosterCompletion(LAnnulee->PtrOverlapped(), ERROR_OPERATION_ABORTED, 0);
  S.SignalerParamOperation(LDerniere);
  S.Boucler();
  EXPECT_EQ(J.Lignes, (std::vector<std::string>{"inconnu 5 9", "derniere 0 0"}));
  EXPECT_EQ(J.Liberes, 2);  // the cancelled packet is freed without its handler
}

TEST(SequenceurOperationsOverlapped, ExceptionDUnGestionnaire) {
  TJournal J;
  TSequenceurTest S(J);
  Enregistrer(S, new TParamTest(J, "leve", [] { throw Exception(u"échec du gestionnaire"); }), 0);
  EXPECT_THROW(S.Boucler(), Exception);
  EXPECT_EQ(J.Liberes, 1);  // unregistered and freed before the exception left the loop
  EXPECT_EQ(S.NombreOperations(), 0);
}

TEST(SequenceurOperationsOverlapped, TopPeriodique) {
  // With a maximum wait, a turn that times out with no candidate runs the
  // command packet with code 258: the periodic tick.
  TJournal J;
  TSequenceurTest S(J);
  S.SetAttenteMax(5);
  auto* P = Enregistrer(S, new TParamTest(J, "attente"), static_cast<HRESULT>(ERROR_IO_PENDING));
  int LTops = 0;
  S.SetParamCommandes(new TParamTest(J, "top", [&] {
    if (++LTops == 3) S.SignalerParamOperation(P);
  }));
  const auto LDebut = std::chrono::steady_clock::now();
  S.Boucler();
  EXPECT_GE(std::chrono::steady_clock::now() - LDebut, std::chrono::milliseconds(14));
  EXPECT_EQ(J.Lignes, (std::vector<std::string>{"top 258 0", "top 258 0", "top 258 0", "attente 0 0"}));
  S.DetruireParamCommandes();
}

TEST(SequenceurOperationsOverlapped, LectureAsioSurLeContexteDeLaBoucle) {
  // A real asynchronous read made on the loop's context reports its bytes
  // through its packet.
  TJournal J;
  TSequenceurTest S(J);
  int LPaire[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, LPaire), 0);
  S.AttacherAPortTerminaison(LPaire[0]);
  boost::asio::local::stream_protocol::socket LSocket(S.PortTerminaison());
  LSocket.assign(boost::asio::local::stream_protocol(), LPaire[0]);
  char LTampon[5] = {};
  auto* P = Enregistrer(S, new TParamTest(J, "lecture"), static_cast<HRESULT>(ERROR_IO_PENDING));
  boost::asio::async_read(LSocket, boost::asio::buffer(LTampon),
                          [&S, LPtr = P->PtrOverlapped()](const boost::system::error_code& E, std::size_t N) {
                            S.PosterCompletion(LPtr, static_cast<Cardinal>(E.value()), static_cast<Cardinal>(N));
                          });
  std::thread LEcrivain([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(::write(LPaire[1], "bonjour", 5), 5);
  });
  S.Boucler();
  LEcrivain.join();
  EXPECT_EQ(J.Lignes, (std::vector<std::string>{"lecture 0 5"}));
  EXPECT_EQ(std::string(LTampon, 5), "bonjo");
  ::close(LPaire[1]);
  EXPECT_THROW(S.AttacherAPortTerminaison(-1), Exception);
}

TEST(SequenceurOperationsOverlapped, CompletionsDePlusieursThreadsToutesServiesDansLeurOrdre) {
  // Completions posted from other threads in bursts reach the loop together:
  // each is served once, those of one thread in the order it posted them.
  TJournal J;
  TSequenceurTest S(J);
  constexpr int cThreads = 4;
  constexpr int cParThread = 500;
  std::vector<std::vector<TParamTest*>> LParams(cThreads);
  for (int T = 0; T < cThreads; ++T)
    for (int I = 0; I < cParThread; ++I)
      LParams[T].push_back(Enregistrer(S, new TParamTest(J, "t" + std::to_string(T)),
                                       static_cast<HRESULT>(ERROR_IO_PENDING)));
  std::vector<std::thread> LThreads;
  for (int T = 0; T < cThreads; ++T)
    LThreads.emplace_back([&S, &LParams, T] {
      for (int I = 0; I < cParThread; ++I) {
        S.PosterCompletion(LParams[T][static_cast<std::size_t>(I)]->PtrOverlapped(), 0, static_cast<Cardinal>(I));
        if (I % 50 == 0) std::this_thread::yield();
      }
    });
  S.Boucler();
  for (auto& L : LThreads) L.join();
  ASSERT_EQ(J.Lignes.size(), static_cast<std::size_t>(cThreads * cParThread));
  std::vector<int> LSuivant(cThreads, 0);
  for (const std::string& L : J.Lignes) {
    const int T = L[1] - '0';
    ASSERT_EQ(L, "t" + std::to_string(T) + " 0 " + std::to_string(LSuivant[static_cast<std::size_t>(T)]));
    ++LSuivant[static_cast<std::size_t>(T)];
  }
  EXPECT_EQ(J.Liberes, cThreads * cParThread);
}
