// Everything the endpoints answer from, built from the fixtures once the base URL is known.
#pragma once

#include "backend/assessment_catalog.h"
#include "backend/assessment_values_store.h"
#include "backend/fixtures.h"
#include "backend/health_records.h"
#include "backend/prescription_catalog.h"
#include "backend/relief_flows.h"
#include "backend/workout_builder.h"
#include "backend/workout_catalog.h"

namespace kest::backend {

struct BackendData {
  explicit BackendData(const Fixtures& fixtures)
      : assessments(fixtures.assessments),
        values(fixtures.assessmentValues, assessments),
        prescriptions(fixtures.prescriptions),
        relief(fixtures.relief),
        workouts(fixtures.workouts),
        workoutBuilder(workouts),
        health(fixtures.health) {}

  BackendData(const BackendData&) = delete;
  BackendData& operator=(const BackendData&) = delete;

  // Declared in dependency order: the store and the builder refer to the catalogs above them.
  const AssessmentCatalog assessments;
  AssessmentValuesStore values;
  const PrescriptionCatalog prescriptions;
  const ReliefFlows relief;
  const WorkoutCatalog workouts;
  WorkoutBuilder workoutBuilder;
  const HealthRecords health;
};

}  // namespace kest::backend
