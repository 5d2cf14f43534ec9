/*
 * Keeps a table of endpoints, each with a method, path, envelope and handler, and registers it
 * with the HTTP server. For a matched request, EndpointRoute checks the key, then either sends the
 * simulated failure or packs path id, query and body into an ApiCall and runs the handler. A
 * handler returns bare JSON or throws, and the route turns either outcome into a status and the
 * endpoint's envelope. Media requests and unknown paths bypass the table and the key check.
 */
#include "backend/routes.h"

#include <QUrlQuery>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/api_error.h"
#include "backend/json_response.h"
#include "backend/query.h"

namespace kest::backend {
namespace {

using Method = QHttpServerRequest::Method;

// One request as the endpoint handlers see it.
struct ApiCall {
  std::optional<qint64> id;  // the <arg> of the path, when it has one
  Query query;
  QByteArray body;

  // Throws a 400 ApiError when the parameter is missing, so a handler that calls this needs no
  // check of its own.
  [[nodiscard]] const std::string& userId() const { return requiredParameter(query, "user_id"); }

  [[nodiscard]] Json json() const {
    // Parsing with exceptions off marks bad input as discarded; a thrown parse error would end up
    // as a 500 in EndpointRoute::answer, where the client should get a 400.
    Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded()) throw ApiError::badRequest("The body is not JSON");
    return parsed;
  }
};

// One row of the API table. The envelope also decides whether the endpoint gets a failing twin.
struct Endpoint {
  Method method;
  const char* path;  // "<arg>" stands for an integer id
  Envelope envelope;
  // Returns only the value that goes under "result"; errors are reported by throwing.
  std::function<Json(BackendData&, const ApiCall&)> handle;
};

// Query values decoded as forms encode them ("+" is a space).
Query queryOf(const QHttpServerRequest& request) {
  // The plus signs must be replaced while the text is still encoded, as only then do a literal "+"
  // and "%2B" differ: "a+b%2Bc" becomes "a%20b%2Bc" and decodes to "a b+c".
  QString encoded = request.url().query(QUrl::FullyEncoded);
  encoded.replace(u'+', QStringLiteral("%20"));
  Query query;
  for (const auto& [key, value] : QUrlQuery(encoded).queryItems(QUrl::FullyDecoded)) {
    // Does not overwrite, so the first of several parameters with the same name counts.
    query.try_emplace(key.toStdString(), value.toStdString());
  }
  return query;
}

// Splits the comma-separated "tags" parameter: "core, legs," gives "core" and "legs". A missing
// parameter gives an empty list.
std::vector<std::string> tagsOf(const Query& query) {
  std::vector<std::string> tags;
  const auto text = optionalParameter(query, "tags");
  if (!text) return tags;
  for (const QString& tag : QString::fromStdString(*text).split(u',', Qt::SkipEmptyParts)) {
    tags.push_back(tag.trimmed().toStdString());
  }
  return tags;
}

const std::vector<Endpoint>& endpoints() {
  using E = Envelope;
  // Built once, on the first call. A handler may dereference c.id only if its path contains
  // "<arg>"; addEndpoint leaves the id empty for other paths.
  static const std::vector<Endpoint> table = {
      {Method::Get, "/api/v1/assessments", E::plain,
       [](BackendData& d, const ApiCall&) { return d.assessments.assessments(); }},
      {Method::Get, "/api/v1/assessments/<arg>", E::plain,
       [](BackendData& d, const ApiCall& c) { return d.assessments.assessment(*c.id); }},
      {Method::Get, "/api/v1/assessments_dimensions", E::plain,
       [](BackendData& d, const ApiCall&) { return d.assessments.dimensions(); }},
      {Method::Get, "/api/v1/assessment_values", E::plain,
       [](BackendData& d, const ApiCall& c) { return d.values.valuesOf(c.userId()); }},
      {Method::Post, "/api/v1/assessment_values", E::plain,
       [](BackendData& d, const ApiCall& c) { return d.values.submit(c.json()); }},
      {Method::Get, "/api/v1/partner_exercises/<arg>", E::plain,
       [](BackendData& d, const ApiCall& c) { return d.prescriptions.exercise(*c.id); }},
      {Method::Get, "/api/v1/body_segments/body_segment_exercises", E::plain,
       [](BackendData& d, const ApiCall& c) {
         return d.prescriptions.bodySegmentExercises(c.userId());
       }},
      {Method::Post, "/api/v1/relief/<arg>/next_page", E::plain,
       [](BackendData& d, const ApiCall& c) { return d.relief.nextPage(*c.id, c.json()); }},
      {Method::Get, "/api/v1/exercises/equipment", E::options,
       [](BackendData& d, const ApiCall&) { return d.workouts.equipment(); }},
      {Method::Get, "/api/v1/workout_templates/attributes", E::options,
       [](BackendData& d, const ApiCall&) { return d.workouts.attributes(); }},
      {Method::Get, "/api/v1/workout_templates/generate_workout_from_attributes", E::options,
       [](BackendData& d, const ApiCall& c) {
         (void)c.userId();
         // The userId() call before this only enforces that the parameter is there; the builder
         // gets the whole query and reads what it needs from it.
         return d.workoutBuilder.fromAttributes(c.query);
       }},
      {Method::Get, "/api/v1/workout_templates/list", E::options,
       [](BackendData& d, const ApiCall& c) {
         (void)c.userId();
         // The user id is required but does not affect the list, which depends on the tags alone.
         return d.workouts.templateList(tagsOf(c.query));
       }},
      {Method::Get, "/api/v1/workout_templates/<arg>/generate_workout", E::options,
       [](BackendData& d, const ApiCall& c) {
         (void)c.userId();
         // As above, the user id is demanded and then dropped; only the template id from the path
         // is passed on.
         return d.workoutBuilder.fromTemplate(*c.id);
       }},
      {Method::Get, "/api/v1/movement_health/score", E::options,
       [](BackendData& d, const ApiCall& c) { return d.health.score(c.userId()); }},
      {Method::Get, "/api/v1/body_segments/user_body_flags", E::options,
       [](BackendData& d, const ApiCall& c) { return d.health.bodyFlags(c.userId()); }},
  };
  return table;
}

// Binds one endpoint to the shared data and key check. It is small and copyable because the
// registered lambdas each hold their own copy.
class EndpointRoute {
 public:
  EndpointRoute(const Endpoint& endpoint, bool failing, BackendData& data,
                const ApiKeyCheck& keyCheck)
      : endpoint_(endpoint), failing_(failing), data_(data), keyCheck_(keyCheck) {}

  [[nodiscard]] QHttpServerResponse answer(const QHttpServerRequest& request,
                                           std::optional<qint64> id) const {
    // Comes first, so a failing twin also answers 401 without a valid key, and no handler runs for
    // such a request.
    if (!keyCheck_.accepts(request)) {
      return errorResponse(endpoint_.envelope, 401,
                           "Missing or wrong \"Authorization: Apikey ...\" header");
    }
    // The failure is sent with status 200: the client must notice it from "success": false in the
    // body, not from the HTTP status. The handler is not run, so nothing is changed.
    if (failing_) {
      return errorResponse(endpoint_.envelope, 200,
                           std::string("Simulated failure of ") + endpoint_.path);
    }
    try {
      // Built inside the try block together with the handler call, so that an exception from
      // either becomes an error response.
      const ApiCall call{.id = id, .query = queryOf(request), .body = request.body()};
      return resultResponse(endpoint_.envelope, endpoint_.handle(data_, call));
    } catch (const ApiError& error) {
      // An ApiError carries its own status, such as 400 for a missing parameter or 404 for an
      // unknown id.
      return errorResponse(endpoint_.envelope, error.status(), error.what());
    } catch (const std::exception& error) {
      // Catches the rest, for instance the exception that Json::at throws when a record lacks a
      // key.
      return errorResponse(endpoint_.envelope, 500, error.what());
    }
  }

 private:
  Endpoint endpoint_;
  bool failing_;
  // Held by reference, so values posted through one route are seen by the others.
  BackendData& data_;
  const ApiKeyCheck& keyCheck_;
};

void addEndpoint(QHttpServer& http, const QString& path, const EndpointRoute& route,
                 Method method) {
  // QHttpServer derives what "<arg>" matches from the handler's parameter types, so a path with a
  // placeholder needs the lambda that takes a qint64 and a path without one needs the other.
  if (path.contains(u"<arg>")) {
    // Captures the route by value, since addRoutes passes a temporary that is gone once
    // registration is done.
    http.route(path, method, [route](qint64 id, const QHttpServerRequest& request) {
      return route.answer(request, id);
    });
  } else {
    http.route(path, method, [route](const QHttpServerRequest& request) {
      return route.answer(request, std::nullopt);
    });
  }
}

}  // namespace

void addRoutes(QHttpServer& http, BackendData& data, const ApiKeyCheck& keyCheck,
               const MediaFiles& media) {
  for (const Endpoint& endpoint : endpoints()) {
    const QString path = QString::fromUtf8(endpoint.path);
    addEndpoint(http, path, EndpointRoute(endpoint, false, data, keyCheck), endpoint.method);
    // Registers the twin under a longer path, for example "/failing/api/v1/exercises/equipment",
    // with the same handler but the failing flag set.
    if (endpoint.envelope == Envelope::options) {
      addEndpoint(http, QString::fromUtf8(kFailingPrefix) + path,
                  EndpointRoute(endpoint, true, data, keyCheck), endpoint.method);
    }
  }
  // A QUrl argument takes the rest of the path, slashes included; MediaFiles checks it.
  http.route("/media/<arg>", Method::Get,
             [&media](const QUrl& path, const QHttpServerRequest& request) {
               // Decodes fully before the check, so that "%2E%2E" reaches MediaFiles as ".." and
               // is refused there. The media object is captured by reference and must outlive the
               // server.
               return media.serve(path.path(QUrl::FullyDecoded), request);
             });
  // Runs when no route matches. It gets a responder and no return value, so the response has to be
  // written out explicitly.
  http.setMissingHandler([](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    errorResponse(Envelope::plain, 404, "No such endpoint: " + request.url().path().toStdString())
        .write(std::move(responder));
  });
}

}  // namespace kest::backend
