// Every variable definition, for the catalogue rows.
#pragma once

#include "dd/variables/burst_signalling_codes.h"
#include "dd/variables/device_specific_status.h"
#include "dd/variables/hart7_codes.h"
#include "dd/variables/identity.h"
#include "dd/variables/manufacturer_codes.h"
#include "dd/variables/material_codes.h"
#include "dd/variables/parameters.h"
#include "dd/variables/process.h"
#include "dd/variables/profile_model_codes.h"
#include "dd/variables/status.h"
#include "dd/variables/transfer_alarm_protect_codes.h"
#include "dd/variables/unit_codes.h"
