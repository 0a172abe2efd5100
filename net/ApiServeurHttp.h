// The HTTP/1.1 server of the process, in the place of the platform's kernel
// HTTP server: it listens on every registered address and port, reads and
// checks requests on its own I/O threads (keep-alive, pipelining,
// 100-continue, sized and chunked bodies, size limits and time-outs), picks
// the request queue of a request by the longest registered URL root, and
// hands requests to the owner of that queue. The owner (the HTTP server
// sequencer) only ever sees complete heads and bodies and sends complete
// responses; a slow client costs a connection, never a place in a queue.
// The bodies held in memory at once are bounded over the whole server.
#pragma once

#include <functional>
#include <memory>

#include "foundation/base/Types.h"
#include "net/SequenceurOperationsOverlapped.h"

namespace cy {

class TEchangeServeurHttp;

// Completion codes of the request chain (the values the system stores).
inline constexpr Cardinal ERROR_HANDLE_EOF = 38;            // the whole body was read
inline constexpr Cardinal ERROR_CONNECTION_INVALID = 1229;  // the connection went away

struct TypeLimitesServeurHttp {
  // The request line and header section together (431 beyond).
  std::size_t TailleMaxEntetes = 65536;
  // The largest request body, sized or chunked (413 and a close beyond).
  UInt64 TailleMaxCorps = 64ull * 1024 * 1024;
  // The request bodies held in memory at once, over every connection: a
  // body that would pass it is refused with 503 and a close before the bytes
  // that would pass it are read (a sized body before any of its bytes). A
  // body alone larger than this is refused with 413.
  UInt64 TailleMaxCorpsEnCours = 256ull * 1024 * 1024;
  // The whole header section must arrive within this time, counted from the
  // connection (first request) or from its first byte (next requests).
  Int64 DelaiEntetesMs = 30000;
  // The whole body must arrive within this time: a client trickling its body
  // is closed, not only one that falls silent.
  Int64 DelaiCorpsMs = 120000;
  // A kept-alive connection waiting for its next request.
  Int64 DelaiInactiviteMs = 65000;
  // The whole response must be written within this time.
  Int64 DelaiEnvoiMs = 120000;
  // Connections beyond this number are closed as soon as they are accepted.
  Integer NombreMaxConnexions = 4096;
  // I/O threads that accept, read, parse and write (at least 1). A server
  // on the context of an operation loop counts the loop's thread among them.
  Integer NombreThreads = 2;
};

// Gives the TLS side of an HTTPS endpoint. Implemented where the TLS
// bindings are read; the result is an OpenSSL SSL_CTX* carried as void* so
// that this header needs no OpenSSL. The server takes its own reference to
// the context (SSL_CTX_up_ref): the provider keeps its own.
class IFournisseurContexteTls {
 public:
  virtual ~IFournisseurContexteTls() = default;
  // AAdresse: the listening address as text, empty for every address. None
  // refuses the endpoint; ARaison then tells the administrator why.
  virtual void* ContexteTls(const String& AAdresse, Word APort, String& ARaison) = 0;
};

// Decides on an accepted connection before anything is read from it, from
// the peer's address (4 or 16 bytes). False closes it at once.
using TFiltreSocketHttp = std::function<Boolean(const TBytes& AAdresseDistante)>;

class TFileRequetesHttp;

class TApiServeurHttp {
 public:
  explicit TApiServeurHttp(const TypeLimitesServeurHttp& ALimites = TypeLimitesServeurHttp());
  // A server whose first I/O thread is the thread of an operation loop: its
  // sockets work on AContexte, the loop's context, whose thread then does
  // the reading, parsing and writing between its other operations; the
  // NombreThreads - 1 further I/O threads are the server's own and share the
  // connections with it. It is destroyed on the loop's thread, after the
  // loop stopped running the context.
  TApiServeurHttp(const TypeLimitesServeurHttp& ALimites, boost::asio::io_context& AContexte);
  // Closes every listener and connection and waits for the I/O threads.
  ~TApiServeurHttp();
  TApiServeurHttp(const TApiServeurHttp&) = delete;
  TApiServeurHttp& operator=(const TApiServeurHttp&) = delete;

  // The server of the process, created on first use with the default limits.
  static TApiServeurHttp& Defaut();

  const TypeLimitesServeurHttp& Limites() const;
  // Both apply to connections accepted afterwards.
  void SetFiltreSocket(TFiltreSocketHttp AFiltre);
  void SetFournisseurTls(std::shared_ptr<IFournisseurContexteTls> AFournisseur);

  std::shared_ptr<TFileRequetesHttp> CreerFileRequetes();
  // Open connections (for supervision and tests).
  Integer NombreConnexions() const;
  // The bytes of request bodies accounted in memory now, and the most they
  // ever were (for supervision and tests).
  UInt64 OctetsCorpsEnCours() const;
  UInt64 PointeOctetsCorpsEnCours() const;

  struct TEtat;

 private:
  std::shared_ptr<TEtat> FEtat;
};

// A request queue: the URL prefixes it serves and the chain of operations of
// its owner. Every operation completes through the owner's loop
// (PosterCompletion on the record given), never by a direct call, so the
// owner's handlers always run on its own thread.
class TFileRequetesHttp {
 public:
  ~TFileRequetesHttp();
  TFileRequetesHttp(const TFileRequetesHttp&) = delete;
  TFileRequetesHttp& operator=(const TFileRequetesHttp&) = delete;

  // Registers a prefix ("http://+:8080/Svc/") and listens on its address and
  // port when nothing does yet. 0, or the error code: EINVAL for a prefix
  // that is not valid, EEXIST for a prefix already registered, EADDRINUSE
  // when the address and port are taken (by another program, or with the
  // other scheme), EACCES when listening there is not allowed, ENOENT for an
  // HTTPS prefix without a TLS context (ARaison, when given, then receives
  // the reason the TLS side gave).
  Cardinal AjouterUrl(const String& APrefixe, String* ARaison = nullptr);

  // Waits for the next request: it is written into AEchange (verb, URL,
  // headers, addresses, request id; the body is not copied) and APtr
  // completes with code 0.
  void Recevoir(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr, TEchangeServeurHttp* AEchange);
  // Appends the request's body to AEchange and completes APtr with
  // ERROR_HANDLE_EOF and the byte count; with ERROR_CONNECTION_INVALID when
  // the connection went away (or the body could not be read: the client was
  // answered and closed). Only small sized bodies are read with the head;
  // any other body (and that of an "Expect: 100-continue" request) is asked
  // for only now, within the exchange's own limit (GetTailleMaxCorps) when it
  // has one.
  void RecevoirCorps(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr, UInt64 AIdRequete,
                     TEchangeServeurHttp* AEchange);
  // Sends the exchange's prepared response (copied at once: the exchange may
  // go as soon as this returns) and completes APtr with 0 and the bytes
  // written, or with the write's error code. The
  // connection is closed afterwards when the exchange asks it, when the
  // client asked it, or when the request's body was not read.
  void Envoyer(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr, UInt64 AIdRequete,
               const TEchangeServeurHttp& AEchange);
  // Whether the request's body is already read (or it has none).
  Boolean CorpsDejaLu(UInt64 AIdRequete) const;

  // Completes every waiting operation with ERROR_OPERATION_ABORTED and closes
  // the connections of the requests it holds; later operations complete
  // with that code at once.
  void Annuler();
  // Annuler, then withdraws the prefixes (a listener that serves no prefix
  // any more is closed). After it returns no completion is posted any more.
  void Fermer();

  struct TEtat;

 private:
  friend class TApiServeurHttp;
  explicit TFileRequetesHttp(std::shared_ptr<TEtat> AEtat);
  std::shared_ptr<TEtat> FEtat;
};

}  // namespace cy
